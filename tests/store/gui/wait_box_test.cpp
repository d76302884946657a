/*
 * Drives the wait box through its two free functions, one that shows a message and one that closes
 * the box, and inspects the window through the global pointer they share. Showing creates a box
 * when the pointer is null and otherwise reuses the one it finds, which lets a test put its own
 * subclass there first. Sizes are stated in twips and compared in pixels. The later tests send the
 * box a late window frame, after which its height and place must be worked out again.
 */
#include "store/gui/wait_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "platform/widgets/twips.h"
#include "store/gui/frm_message.h"

namespace zelto {
namespace {

class WaitBoxTest : public ::testing::Test {
 protected:
  // Closes the box even when an assertion ended the test early; otherwise the next test would find
  // the pointer set and reuse the old box.
  ~WaitBoxTest() override { NascondiMessaggio(); }

  // Turns pixels back into twips to compare with the design numbers. This is exact at 15 twips per
  // pixel, where the values used are whole pixels, such as 1035 / 15 = 69.
  static QRect Twips(const QRect& px) {
    return {static_cast<int>(PixelsToTwipsX(px.x())), static_cast<int>(PixelsToTwipsY(px.y())),
            static_cast<int>(PixelsToTwipsX(px.width())), static_cast<int>(PixelsToTwipsY(px.height()))};
  }
};

TEST_F(WaitBoxTest, WithoutCancelTheBoxShowsTheTextAndIs1500TwipsHigh) {
  MostraMessaggio("Updating, please wait...", false);
  ASSERT_NE(frmMessage, nullptr);
  EXPECT_TRUE(frmMessage->isVisible());
  EXPECT_EQ(frmMessage->parentWidget(), nullptr);
  EXPECT_FALSE(frmMessage->isModal());
  EXPECT_EQ(frmMessage->windowTitle(), "");
  EXPECT_EQ(frmMessage->pnlMessage->text(), "Updating, please wait...");
  EXPECT_FALSE(frmMessage->cmdCancel->isVisible());
  // Without Cancel the 1500 twips are the outer height, frame included, whereas the width of 5040
  // is the inner one.
  EXPECT_EQ(frmMessage->frameGeometry().height(), TwipsToPixelsY(1500));
  EXPECT_EQ(frmMessage->width(), TwipsToPixelsX(5040));
  EXPECT_EQ(Twips(frmMessage->pnlMessage->geometry()), QRect(0, 0, 5040, 1035));
}

// The widget's own title stays empty while the native window gets blanks, so both are checked.
TEST_F(WaitBoxTest, TheTitleBarShowsNoTextRatherThanTheProgramsName) {
  MostraMessaggio("Updating, please wait...", false);
  EXPECT_EQ(frmMessage->windowTitle(), "");
  ASSERT_NE(frmMessage->windowHandle(), nullptr);
  // An empty title would be replaced by the program's name on the desktop.
  const QString handed = frmMessage->windowHandle()->title();
  EXPECT_FALSE(handed.isEmpty());
  EXPECT_TRUE(handed.trimmed().isEmpty());
}

TEST_F(WaitBoxTest, ThePanelTextIsBold13AndAHalfPoint) {
  MostraMessaggio("x", false);
  const QFont f = frmMessage->pnlMessage->font();
  EXPECT_TRUE(f.bold());
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 13.5);
  EXPECT_EQ(f.family(), "MS Sans Serif");
  EXPECT_EQ(frmMessage->pnlMessage->frameShape(), QFrame::Panel);
}

// A click sets the flag to -1 and disables the button but leaves the box open; closing it is up to
// the caller. The button ends at 1080 + 375 = 1455, which is the inner height in this layout.
TEST_F(WaitBoxTest, WithCancelTheButtonSetsCancelledAndGreysOut) {
  MostraMessaggio("Working", true);
  QPushButton* cancel = frmMessage->cmdCancel;
  EXPECT_TRUE(cancel->isVisible());
  EXPECT_EQ(cancel->text(), "Cancel");
  EXPECT_EQ(Twips(cancel->geometry()), QRect(1800, 1080, 1335, 375));
  EXPECT_EQ(frmMessage->height(), TwipsToPixelsY(1455));
  EXPECT_EQ(frmMessage->Cancelled, 0);
  cancel->click();
  EXPECT_EQ(frmMessage->Cancelled, -1);
  EXPECT_FALSE(cancel->isEnabled());
  EXPECT_TRUE(frmMessage->isVisible());
}

TEST_F(WaitBoxTest, TheBoxIsCentredAtItsDesignSizeWhenLoaded) {
  MostraMessaggio("x", true);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = frmMessage->frameGeometry();
  EXPECT_NEAR(frame.center().x(), screen.center().x(), 1);
  EXPECT_NEAR(frame.center().y(), screen.center().y(), 1);
}

// Centring happens at the design height of 1455, before the box is set to 1500, and is not
// repeated. The top therefore has to match the smaller height, not the final one.
TEST_F(WaitBoxTest, WithoutCancelTheTopStaysWhereTheCentringPutIt) {
  MostraMessaggio("x", false);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int frame = frmMessage->frameGeometry().height() - frmMessage->height();
  const int centredTop = (screen.height() - TwipsToPixelsY(1455) - frame) / 2;
  EXPECT_NEAR(frmMessage->frameGeometry().top(), centredTop, 1);
  EXPECT_EQ(frmMessage->frameGeometry().height(), TwipsToPixelsY(1500));
}

TEST_F(WaitBoxTest, ASecondCallWhileShownKeepsTheWindowItsPlaceAndCancelled) {
  MostraMessaggio("first", true);
  FrmMessage* box = frmMessage;
  box->cmdCancel->click();
  box->move(10, 20);
  // Uses the position reported after the move, so the check is just that the second call does not
  // shift the box.
  const QPoint moved = box->pos();
  MostraMessaggio("second", false);
  EXPECT_EQ(frmMessage, box);
  EXPECT_EQ(box->pnlMessage->text(), "second");
  EXPECT_EQ(box->pos(), moved);
  // Showing new text does not clear an earlier cancel. The flag starts again at 0 only with a new
  // box, after the old one is closed.
  EXPECT_EQ(box->Cancelled, -1);
  EXPECT_FALSE(box->cmdCancel->isVisible());
  EXPECT_EQ(box->frameGeometry().height(), TwipsToPixelsY(1500));
}

TEST_F(WaitBoxTest, AfterClosingTheNextBoxIsFresh) {
  MostraMessaggio("x", true);
  frmMessage->cmdCancel->click();
  NascondiMessaggio();
  EXPECT_EQ(frmMessage, nullptr);
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
              std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                           [](QWidget* w) { return qobject_cast<FrmMessage*>(w) != nullptr; }));
  MostraMessaggio("y", true);
  EXPECT_EQ(frmMessage->Cancelled, 0);
  EXPECT_TRUE(frmMessage->cmdCancel->isVisible());
  EXPECT_TRUE(frmMessage->cmdCancel->isEnabled());
}

// A window manager frames a window some time after it is shown; this box is given its frame
// by the test, as a title bar of openbox would come.
class LateFrameBox : public FrmMessage {
 public:
  // Starts as zero margins, so the box is first laid out as if it had no frame.
  QMargins frame;

  // What the window manager does once it has framed the window: the window hears of a move.
  void Framed(QMargins m) {
    // Must be set before the event is sent, because the box asks FrameMargins() while handling it.
    frame = m;
    // Old and new position are equal: the event announces the frame without a real move. sendEvent
    // delivers it at once, so the new layout can be checked on return.
    QMoveEvent moved(pos(), pos());
    QCoreApplication::sendEvent(this, &moved);
  }

 protected:
  QMargins FrameMargins() const override { return frame; }
};

// Margins are left, top, right, bottom. At 15 twips per pixel the outer height without Cancel is
// 100, so a frame of 20 + 4 leaves 76 inside and one of 31 + 5 leaves 64. With Cancel the inner
// height stays 97 and the outer one grows to 121.
TEST_F(WaitBoxTest, AFrameAddedAfterShowingKeepsTheOuterHeightAndTheCentring) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const struct {
    const char* what;
    bool allowCancel;
    QMargins frame;
  } cases[] = {
      {"a title bar and thin borders", false, {1, 20, 1, 4}},
      {"a thick frame", false, {5, 31, 5, 5}},
      {"with Cancel", true, {1, 20, 1, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* box = new LateFrameBox();
    // Set before the show call so that it uses this box instead of making a plain one.
    frmMessage = box;
    MostraMessaggio("Updating, please wait...", c.allowCancel);
    box->Framed(c.frame);
    if (c.allowCancel) {
      EXPECT_EQ(box->height(), TwipsToPixelsY(1455));
    } else {
      EXPECT_EQ(box->height() + c.frame.top() + c.frame.bottom(), TwipsToPixelsY(1500));
    }
    EXPECT_EQ(box->width(), TwipsToPixelsX(5040));
    // Centred at the design size with the real frame; the top stays there without Cancel.
    const int designOuterHeight = TwipsToPixelsY(1455) + c.frame.top() + c.frame.bottom();
    const int designOuterWidth = TwipsToPixelsX(5040) + c.frame.left() + c.frame.right();
    EXPECT_NEAR(box->pos().y(), (screen.height() - designOuterHeight) / 2, 1);
    EXPECT_NEAR(box->pos().x(), (screen.width() - designOuterWidth) / 2, 1);
    NascondiMessaggio();
  }
}

// A late frame still corrects the height, 76 + 24 = 100, but must not centre again a box that was
// moved in the meantime.
TEST_F(WaitBoxTest, ABoxMovedBeforeItsFrameCameStaysWhereItWasPut) {
  auto* box = new LateFrameBox();
  frmMessage = box;
  MostraMessaggio("x", false);
  box->move(10, 20);
  box->Framed({1, 20, 1, 4});
  EXPECT_EQ(box->pos(), QPoint(10, 20));
  EXPECT_EQ(box->height() + 24, TwipsToPixelsY(1500));
}

}  // namespace
}  // namespace zelto
