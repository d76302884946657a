/*
 * Checks that Enter presses the button with the focus, and otherwise the default button of a
 * dialog. The behaviour is switched on for the application before any window is built. Each case
 * then makes a small real window, waits until it is active, moves the focus and sends a key, and
 * compares the labels of the buttons that ran.
 */
#include "platform/widgets/enter_key.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include <gtest/gtest.h>

namespace zelto {
namespace {

// A window with a text box, a default OK and Cancel, built as the program's windows are (the
// buttons not auto-default), recording which button ran.
struct Window {
  explicit Window(bool dialog) : window(dialog ? new QDialog : new QWidget) {
    edit = new QLineEdit(window.get());
    ok = new QPushButton("OK", window.get());
    cancel = new QPushButton("Cancel", window.get());
    for (QPushButton* b : {ok, cancel}) {
      // A push button in a dialog is auto-default unless told otherwise, and Qt would then press
      // the focused one itself, hiding whether the tested code works.
      b->setAutoDefault(false);
      // The slot keeps this pointer, so the object must stay where it was built.
      QObject::connect(b, &QPushButton::clicked, [this, b] { pressed += b->text().toStdString(); });
    }
    ok->setDefault(true);
    window->show();
    QApplication::setActiveWindow(window.get());
    active = QTest::qWaitForWindowActive(window.get());
  }
  void Enter(QWidget* focus, Qt::Key key) {
    focus->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    QTest::keyClick(focus, key);
  }
  // Owns the three widgets below, which are its children.
  std::unique_ptr<QWidget> window;
  QLineEdit* edit;
  QPushButton* ok;
  QPushButton* cancel;
  std::string pressed;
  bool active = false;
};

TEST(EnterKey, EnterPressesTheFocusedButtonAndOtherwiseTheDefaultOne) {
  EnterPressesTheFocusedButton(*qApp);
  EnterPressesTheFocusedButton(*qApp);  // once is enough; twice changes nothing
  const struct {
    const char* what;
    bool dialog;
    int focus;  // 0 the text box, 1 OK, 2 Cancel
    Qt::Key key;
    const char* pressed;
  } cases[] = {
      {"dialog, focus on Cancel", true, 2, Qt::Key_Return, "Cancel"},
      {"dialog, focus on Cancel, keypad Enter", true, 2, Qt::Key_Enter, "Cancel"},
      {"dialog, focus on OK", true, 1, Qt::Key_Return, "OK"},
      {"dialog, focus on the text box: the default button", true, 0, Qt::Key_Return, "OK"},
      {"plain window, focus on Cancel", false, 2, Qt::Key_Return, "Cancel"},
      {"plain window, focus on the text box: no default button", false, 0, Qt::Key_Return, ""},
  };
  for (const auto& c : cases) {
    Window w(c.dialog);
    // Without an active window setFocus would not change the application's focus widget, and the
    // key would prove nothing.
    ASSERT_TRUE(w.active) << c.what;
    QWidget* focus[] = {w.edit, w.ok, w.cancel};
    w.Enter(focus[c.focus], c.key);
    EXPECT_EQ(w.pressed, c.pressed) << c.what;
  }
}

TEST(EnterKey, TheFocusedButtonIsDrawnAsTheDefaultMeanwhile) {
  EnterPressesTheFocusedButton(*qApp);
  Window w(true);
  ASSERT_TRUE(w.active);
  w.cancel->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(w.cancel->isDefault());
  EXPECT_FALSE(w.ok->isDefault());
  // Once the focus leaves the buttons, OK must get its default mark back.
  w.edit->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(w.ok->isDefault());
  EXPECT_FALSE(w.cancel->isDefault());
}

}  // namespace
}  // namespace zelto
