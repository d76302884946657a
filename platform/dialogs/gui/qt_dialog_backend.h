#pragma once
// The common dialogs on the desktop: Qt's file dialog (the desktop's own where the platform
// provides one) and colour dialog, answering as the common-dialog control expects.

#include <QStringList>
#include <string>

#include "platform/dialogs/common_dialog.h"
#include "platform/ui/ui.h"

class QWidget;

namespace zelto {

// Qt's name filters for a filter text and an initial name, and the one to select (-1: none).
// An entry shows its patterns in parentheses, as Qt reads them; an initial name that is a
// pattern ("*.zlt") comes first and is selected unless the entry chosen by `filterIndex` has
// that very pattern, so the chooser opens on the files the name asks for.
struct QtFilterList {
  QStringList filters;
  int selected = -1;
};
QtFilterList QtFileFilters(const std::string& filter, int filterIndex, const std::string& fileName);

class QtDialogBackend : public DialogBackend {
 public:
  // The dialogs are modal over the modal dialog open at the time, else over `parent`, else over
  // the active window. `ui` shows the warning when a name that must exist does not.
  explicit QtDialogBackend(Ui& ui, QWidget* parent = nullptr) : ui_(ui), parent_(parent) {}

  Result<std::string> ChooseFile(const CommonDialogProperties& properties) override;
  Result<std::int32_t> ChooseColour(const CommonDialogProperties& properties) override;

 private:
  QWidget* Owner() const;

  Ui& ui_;
  QWidget* parent_;
};

}  // namespace zelto
