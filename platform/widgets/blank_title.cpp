/*
 * Gives the native window a title of one space, at once if it exists and again from an event
 * filter on each change of window id.
 */
#include "platform/widgets/blank_title.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace zelto {
namespace {

void HandBlankTitle(const QWidget& window) {
  if (window.windowHandle() != nullptr) window.windowHandle()->setTitle(QStringLiteral(" "));
}

class BlankTitle : public QObject {
 public:
  explicit BlankTitle(QWidget& window) : QObject(&window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt makes a new native window under a new id, and that one needs its title again.
    if (event->type() == QEvent::WinIdChange) HandBlankTitle(*static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

void KeepTitleBlank(QWidget& window) {
  // The filter is a child of the window, so it is destroyed with it.
  window.installEventFilter(new BlankTitle(window));
  HandBlankTitle(window);
}

}  // namespace zelto
