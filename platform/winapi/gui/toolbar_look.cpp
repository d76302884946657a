// The look a toolbar takes from its style bits.
#include "platform/winapi/gui/toolbar_look.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QRegion>
#include <QToolBar>
#include <QToolButton>

#include "platform/winapi/gui/rebar_strip.h"

#include "platform/winapi/window_functions.h"

namespace zelto {

ToolbarLook::ToolbarLook(QToolBar* toolbar, std::uint32_t style)
    : QObject(toolbar), toolbar_(toolbar), ownButtonStyle_(toolbar->toolButtonStyle()), style_(style) {
  divider_ = new QFrame(toolbar);
  divider_->setObjectName("divider");
  divider_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  toolbar->installEventFilter(this);
  Apply();
}

void ToolbarLook::SetStyle(std::uint32_t style) {
  style_ = style;
  Apply();
}

void ToolbarLook::Apply() {
  const bool flat = (style_ & TBSTYLE_FLAT) != 0;
  for (QToolButton* button : toolbar_->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
    if (button->autoRaise() != flat) button->setAutoRaise(flat);
  }
  toolbar_->setAutoFillBackground((style_ & TBSTYLE_TRANSPARENT) == 0);
  const Qt::ToolButtonStyle buttons =
      (style_ & TBSTYLE_LIST) != 0 ? Qt::ToolButtonTextBesideIcon : ownButtonStyle_;
  if (toolbar_->toolButtonStyle() != buttons) toolbar_->setToolButtonStyle(buttons);
  // The list style puts a button's text beside its image; a button without text stays as narrow
  // as its image, where the room for a text would push the last buttons off the toolbar.
  for (QToolButton* button : toolbar_->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
    const Qt::ToolButtonStyle own = button->text().isEmpty() ? Qt::ToolButtonIconOnly : buttons;
    if (button->toolButtonStyle() != own) button->setToolButtonStyle(own);
  }
  if (divider_ != nullptr) {
    divider_->setVisible((style_ & CCS_NODIVIDER) == 0);
    PlaceDivider();
  }
  toolbar_->update();
}

void ToolbarLook::PlaceDivider() {
  divider_->setGeometry(0, 0, toolbar_->width(), 2);
  divider_->raise();
}

void ToolbarLook::PaintOwnBackground() {
  // A transparent toolbar shows the rebar strips behind it; elsewhere its control keeps its
  // own background, as the holding window may be of any colour.
  QRegion own(toolbar_->rect());
  if (QWidget* holder = toolbar_->parentWidget()) {
    for (QObject* sibling : holder->children()) {
      auto* strip = qobject_cast<RebarStrip*>(sibling);
      if (strip != nullptr && !strip->isHidden()) own -= strip->geometry().translated(-toolbar_->pos());
    }
  }
  QPainter painter(toolbar_);
  for (const QRect& r : own) painter.fillRect(r, toolbar_->palette().brush(toolbar_->backgroundRole()));
}

bool ToolbarLook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == toolbar_) {
    if (event->type() == QEvent::Paint && (style_ & TBSTYLE_TRANSPARENT) != 0) PaintOwnBackground();
    // A new action's button is made after the toolbar has seen the action, so it takes the
    // look a moment later.
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged)
      QMetaObject::invokeMethod(
          this, [this] { Apply(); }, Qt::QueuedConnection);
    if (event->type() == QEvent::LayoutRequest) Apply();
    if (event->type() == QEvent::Resize && divider_ != nullptr) PlaceDivider();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelto
