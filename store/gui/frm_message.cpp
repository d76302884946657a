/*
 * Builds the wait box from twips measures and keeps its place and outer height right when the
 * frame around it changes. Move, resize and show events lead to a comparison of the present frame
 * with the one last fitted, and only a difference causes new centring or sizing. A click on Cancel
 * just sets a flag and greys the button; the box stays open until its owner closes it.
 */
#include "store/gui/frm_message.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/blank_title.h"
#include "platform/widgets/twips.h"
#include "store/gui/centra_form.h"

namespace zelto {

FrmMessage* frmMessage = nullptr;

FrmMessage::FrmMessage() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QString());
  KeepTitleBlank(*this);
  setFixedSize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));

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

  // Within the constructor the virtual FrameMargins resolves to this class's own version, even
  // when a derived class overrides it.
  CentreAtDesignSize();
  Cancelled = 0;
}

QMargins FrmMessage::FrameMargins() const {
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void FrmMessage::SetOuterHeight(int twips) {
  outerHeightTwips_ = twips;
  ApplyOuterHeight();
}

void FrmMessage::ApplyOuterHeight() {
  const QMargins frame = FrameMargins();
  // The fixed size covers the client area only, so the frame is taken off. At 15 twips per pixel,
  // 1500 twips are 100 pixels; a frame of 25 above and 5 below leaves 70.
  setFixedSize(width(), TwipsToPixelsY(outerHeightTwips_) - frame.top() - frame.bottom());
}

void FrmMessage::CentreAtDesignSize() {
  const QMargins frame = FrameMargins();
  fittedFrame_ = frame;
  CentraForm(*this, QSize(TwipsToPixelsX(kClientWidth) + frame.left() + frame.right(),
                          TwipsToPixelsY(kClientHeight) + frame.top() + frame.bottom()));
  // Read back from the window, so that a later difference from pos() means it has been moved
  // since.
  centredAt_ = pos();
}

bool FrmMessage::event(QEvent* e) {
  const bool handled = QWidget::event(e);
  if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show) FitToFrame();
  return handled;
}

void FrmMessage::FitToFrame() {
  const QMargins frame = FrameMargins();
  if (frame == fittedFrame_) return;
  // Stored before the steps below, because moving or resizing can raise events that come back
  // here; the nested call then finds the same frame and returns.
  fittedFrame_ = frame;
  // The centring at design size was worked out without this frame: it is done again, unless
  // the window has been moved since. The outer height is kept whatever the frame.
  if (pos() == centredAt_) CentreAtDesignSize();
  if (outerHeightTwips_ > 0) ApplyOuterHeight();
}

void FrmMessage::cmdCancel_Click() {
  Cancelled = -1;
  cmdCancel->setEnabled(false);
}

}  // namespace zelto
