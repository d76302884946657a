// Showing the options dialog: one window per showing, so every showing starts from Config.
#include "options/gui/options_dialog_host.h"

namespace zelto {

void OptionsDialogWindow::MostraModale() {
  frmOpzioni dialog(services_, dialogs_, owner_.data());
  dialog.Form_Load();
  dialog.exec();
}

}  // namespace zelto
