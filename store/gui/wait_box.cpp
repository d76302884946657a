#include "store/gui/wait_box.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "store/gui/frm_message.h"

namespace zelto {

void MostraMessaggio(const std::string& text, bool allowCancel) {
  if (!frmMessage) frmMessage = new FrmMessage();
  frmMessage->pnlMessage->setText(QString::fromStdString(text));
  if (!allowCancel) {
    frmMessage->cmdCancel->hide();
    frmMessage->SetOuterHeight(FrmMessage::kHeightWithoutCancel);
  }
  // The box fits its place and outer height to the frame once the window manager has put one
  // around it.
  frmMessage->show();
}

void NascondiMessaggio() {
  delete frmMessage;
  frmMessage = nullptr;
}

}  // namespace zelto
