#include "platform/widgets/enter_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace zelto {
namespace {

// Sees each key press before the widget with the focus does. A dialog would otherwise hand the
// Enter of a button that is not its default one to the default button: Enter on a focused
// Cancel would run OK.
class FocusedButtonTakesEnter : public QObject {
 public:
  explicit FocusedButtonTakesEnter(QObject* parent) : QObject(parent) { setObjectName(kName); }
  static constexpr const char* kName = "zeltoFocusedButtonTakesEnter";

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A button with the focus is drawn as the one Enter presses, as it is.
    if (event->type() == QEvent::Polish) {
      if (auto* button = qobject_cast<QPushButton*>(watched)) button->setAutoDefault(true);
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || button != QApplication::focusWidget() || !button->isEnabled()) return false;
    button->click();
    return true;
  }
};

}  // namespace

void EnterPressesTheFocusedButton(QApplication& app) {
  if (app.findChild<FocusedButtonTakesEnter*>(FocusedButtonTakesEnter::kName, Qt::FindDirectChildrenOnly))
    return;
  app.installEventFilter(new FocusedButtonTakesEnter(&app));
}

}  // namespace zelto
