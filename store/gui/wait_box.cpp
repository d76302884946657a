#include "store/gui/wait_box.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "store/gui/frm_message.h"

namespace zelto {

void MostraMessaggio(const std::string& text, bool allowCancel) {
  const bool loading = frmMessage == nullptr;
  if (loading) frmMessage = new FrmMessage();
  frmMessage->pnlMessage->setText(QString::fromStdString(text));
  if (!allowCancel) {
    frmMessage->cmdCancel->hide();
    frmMessage->SetOuterHeight(FrmMessage::kHeightWithoutCancel);
  }
  frmMessage->show();
  // The frame of a window is known once it is on screen: keep the place and the outer height
  // exact.
  if (loading) frmMessage->CentreAtDesignSize();
  if (!allowCancel) frmMessage->SetOuterHeight(FrmMessage::kHeightWithoutCancel);
}

void NascondiMessaggio() {
  delete frmMessage;
  frmMessage = nullptr;
}

}  // namespace zelto
