/*
 * Drives real message boxes and the mouse pointer through QtUi. MsgBox does not return until the
 * box is answered, so a test first arms a timer with WhenBoxShows, whose callback inspects and
 * answers the box while MsgBox is still running. What the callback stores is compared after MsgBox
 * returns.
 */
#include "platform/widgets/qt_ui.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace zelto {
namespace {

// Runs `act` on the message box once it is on screen.
void WhenBoxShows(std::function<void(QMessageBox&)> act) {
  // Must be set up before MsgBox is called, because the box blocks its caller and nothing after
  // the call could answer it.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // Stopped before acting, so a tick during the callback cannot run it twice.
    timer->stop();
    // Not deleted at once, since this runs inside the timer's own signal.
    timer->deleteLater();
    act(*box);
  });
  timer->start();
}

// The whole text must match, mnemonic sign included: "&No" and "&Yes", but plain "OK" and
// "Cancel".
QPushButton* ButtonLabelled(QMessageBox& box, const QString& text) {
  for (QAbstractButton* b : box.buttons()) {
    if (b->text() == text) return qobject_cast<QPushButton*>(b);
  }
  return nullptr;
}

TEST(QtUi, BoxShowsTitleTextIconAndButtonsAndAnswersTheButtonClicked) {
  QtUi ui;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool cancelIsDefault = false;
  WhenBoxShows([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    icon = box.icon();
    buttons = static_cast<int>(box.buttons().size());
    cancelIsDefault = box.defaultButton() == ButtonLabelled(box, "Cancel");
    ButtonLabelled(box, "OK")->click();
  });
  // Style 289 has Cancel as its default, so clicking OK also shows that the answer comes from the
  // click and not from the default. The text must come out with its line break as a single line
  // feed, and with the ampersand and the tags as literal characters.
  const int answer = ui.MsgBox("First line\r\nSecond & <b>line</b>", 289, "Zelto Karaoke Player");
  EXPECT_EQ(answer, vbOK);
  EXPECT_EQ(title, "Zelto Karaoke Player");
  EXPECT_EQ(text, "First line\nSecond & <b>line</b>");
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttons, 2);
  EXPECT_TRUE(cancelIsDefault);
}

TEST(QtUi, ABoxWithAShortTextIsWideEnoughForItsWholeCaption) {
  QtUi ui;
  const struct {
    const char* what;
    const char* text;
    int style;
  } cases[] = {
      {"one short line", "Index update completed.", 64},
      {"two buttons", "Delete?", 36},
  };
  for (const auto& c : cases) {
    int width = 0;
    int captionWidth = 0;
    WhenBoxShows([&](QMessageBox& box) {
      QFont bold = box.font();
      bold.setBold(true);
      captionWidth = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
      width = box.width();
      box.buttons().front()->click();
    });
    (void)ui.MsgBox(c.text, c.style, "Zelto Karaoke Player");
    EXPECT_GE(width, captionWidth + kCaptionFrameRoom) << c.what;
  }
}

TEST(QtUi, ABoxStandsOverTheWindowOnScreenWhenNoneHasTheFocus) {
  QtUi ui;
  QDialog splash;
  splash.show();
  QWidget* parent = nullptr;
  WhenBoxShows([&](QMessageBox& box) {
    parent = box.parentWidget();
    box.buttons().front()->click();
  });
  (void)ui.MsgBox("Wrong parameter: ''", 16, "Zelto Karaoke Player");
  EXPECT_EQ(parent, &splash);
}

TEST(QtUi, YesNoWithNoAsDefaultAnswersNo) {
  QtUi ui;
  WhenBoxShows([](QMessageBox& box) { ButtonLabelled(box, "&No")->click(); });
  EXPECT_EQ(ui.MsgBox("Delete?", 308, "t"), vbNo);
}

TEST(QtUi, EscapeGivesCancelOrOk) {
  QtUi ui;
  WhenBoxShows([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_EQ(ui.MsgBox("Retry?", 21, "t"), vbCancel);
  WhenBoxShows([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_EQ(ui.MsgBox("Note", 64, "t"), vbOK);
}

TEST(QtUi, EscapeDoesNothingOnAYesNoBox) {
  QtUi ui;
  WhenBoxShows([](QMessageBox& box) {
    // Escape must leave the box open, and the answer then comes 50 ms later; had Escape closed the
    // box, the answer would not be Yes.
    QTest::keyClick(&box, Qt::Key_Escape);
    // Still open after Escape; then the user answers.
    QTimer::singleShot(50, &box, [&box] {
      if (box.isVisible()) ButtonLabelled(box, "&Yes")->click();
    });
  });
  EXPECT_EQ(ui.MsgBox("Sure?", 36, "t"), vbYes);
}

TEST(QtUi, HourglassIsTheOverrideCursorUntilTheNormalPointer) {
  QtUi ui;
  ui.SetMousePointer(vbHourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(ui.MousePointer(), vbHourglass);
  // Override cursors form a stack in Qt, so a second push would leave the hourglass in place after
  // one restore.
  ui.SetMousePointer(vbHourglass);  // twice still needs one restore
  ui.SetMousePointer(vbDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(ui.MousePointer(), vbDefault);
}

TEST(QtUi, DoEventsServesPendingEvents) {
  QtUi ui;
  bool ran = false;
  QTimer::singleShot(0, [&ran] { ran = true; });
  ui.DoEvents();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace zelto
