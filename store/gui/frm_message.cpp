#include "store/gui/frm_message.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/twips.h"
#include "store/gui/centra_form.h"

namespace zelto {

FrmMessage* frmMessage = nullptr;

FrmMessage::FrmMessage() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QString());
  resize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));

  pnlMessage = new QLabel(this);
  pnlMessage->setObjectName("pnlMessage");
  pnlMessage->setGeometry(0, 0, TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kPanelHeight));
  pnlMessage->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlMessage->setLineWidth(1);
  pnlMessage->setAlignment(Qt::AlignCenter);
  pnlMessage->setWordWrap(true);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);  // the desktop's sans font stands in where it is missing
  font.setPointSizeF(13.5);
  font.setBold(true);
  pnlMessage->setFont(font);

  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setGeometry(TwipsToPixelsX(kCancelLeft), TwipsToPixelsY(kCancelTop),
                         TwipsToPixelsX(kCancelWidth), TwipsToPixelsY(kCancelHeight));
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  CentreAtDesignSize();
  Cancelled = 0;
}

void FrmMessage::SetOuterHeight(int twips) {
  const int frame = frameGeometry().height() - height();
  resize(width(), TwipsToPixelsY(twips) - frame);
}

void FrmMessage::CentreAtDesignSize() {
  const QRect outer = frameGeometry();
  CentraForm(*this, QSize(TwipsToPixelsX(kClientWidth) + outer.width() - width(),
                          TwipsToPixelsY(kClientHeight) + outer.height() - height()));
}

void FrmMessage::cmdCancel_Click() {
  Cancelled = -1;
  cmdCancel->setEnabled(false);
}

}  // namespace zelto
