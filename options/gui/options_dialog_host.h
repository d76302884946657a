#pragma once
// The options dialog as the main window's Options command shows it: a fresh frmOpzioni for
// each showing, loaded, shown modally and discarded when it closes.

#include <QPointer>

#include "options/gui/options_window.h"
#include "options/options_dialog.h"

class QWidget;

namespace zelto {

class OptionsDialogWindow : public OptionsDialog {
 public:
  // The dialog stands over `owner` (the main window), which keeps it out of the task bar.
  OptionsDialogWindow(OptionsServices services, DialogBackend& dialogs, QWidget* owner)
      : services_(services), dialogs_(dialogs), owner_(owner) {}

  void MostraModale() override;
  // The song chooser that OK discards (none: nothing to discard).
  void SetSongChooser(SongChooser* chooser) { services_.chooser = chooser; }

 private:
  OptionsServices services_;
  DialogBackend& dialogs_;
  QPointer<QWidget> owner_;
};

}  // namespace zelto
