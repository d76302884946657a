/*
 * Plays, seeks, pauses and stops a five-second song and compares the words on screen with those
 * due at each moment. Music time moves with clock.AdvanceMillis, and Notify then lets the window
 * fire events that have come due, one per notification, so the clock is advanced first. OnScreen
 * pairs the page's text with its number of highlighted characters, and EventoCorrente counts the
 * events already passed. Seeking, stopping and playing redraw from the position instead, under a
 * slightly different timing rule.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolBar>

#include "platform/widgets/rgb_colour.h"
#include "platform/widgets/twips.h"
#include "player/gui/words_view.h"
#include "store/timeline.h"
#include "tests/player/gui/window_fixture.h"

namespace zelto {
namespace {

using test::Screen;

// A page at 1 s, its steps at 1.5 and 2 s, a second page at 3 s with a step at 3.5 s, on five
// seconds of music. Never calibrated (compensation -1): a notification fires an event one
// tenth after its time, the redraw colours steps at their time.
class PlaybackTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const std::string midi = test::OneNoteMidi(5000);
    // Event times are in tenths of a second, and a step ends with the number of characters to
    // colour from the start of the page. "$E" becomes a line break of two characters, so 9 in
    // "00020029" covers "Hello " (6), the break (2) and "w" (1).
    song = WriteSong("song",
                     {"Sorvalindo1.0", "*TITest & Song", "0001001Hello $Eworld", "00015023", "00020029",
                      "0003001Second", "00035026"},
                     &midi);
    window->Form_Load("\"" + song + ".zlt\"");
    ASSERT_TRUE(ui.shown.empty()) << ui.shown[0].text;
  }
  // Plays from the current position for `millis` of music, with `notifications` notifications.
  void PlayFor(int millis, int notifications = 5) {
    // The order matters: notifications sent before the clock moves would find nothing new due.
    // Five are enough for the song's five events to catch up in one call.
    clock.AdvanceMillis(millis);
    Notify(notifications);
  }
  std::string song;
};

TEST_F(PlaybackTest, CommandLineSongIsLoadedAndWaitsAtTheStart) {
  EXPECT_EQ(window->windowTitle(), "Zelto Player 98 4.1 beta - Test && Song");
  EXPECT_EQ(sequencer->FileName(), song + ".MID");
  EXPECT_EQ(sequencer->Mode(), kMciModeStop);  // not started, although autoplay is on
  EXPECT_EQ(Config.Autoplay, -1);
  EXPECT_EQ(window->sldPosition->maximum(), 5);
  EXPECT_EQ(window->lblTrackLength->text(), "0' 05\"");
  EXPECT_EQ(OnScreen(), (Screen{"", 0}));
  EXPECT_EQ(EventoCorrente, 0);
  EXPECT_TRUE(window->mnuSoundPlay->isEnabled());
  EXPECT_TRUE(window->tlbButtons[9]->isEnabled());
  EXPECT_FALSE(window->mnuSoundPause->isEnabled());
  EXPECT_FALSE(window->mnuSoundStop->isEnabled());
  EXPECT_TRUE(window->mnuVisInfo->isEnabled());
  EXPECT_TRUE(window->sldPosition->isEnabled());
  EXPECT_EQ(TotaleEventi, 5);
}

TEST_F(PlaybackTest, WordsFollowThePositionOneEventPerNotification) {
  window->mnuSoundPlay_Click();
  EXPECT_EQ(sequencer->Mode(), kMciModePlay);
  EXPECT_TRUE(window->mnuSoundPause->isEnabled());
  EXPECT_FALSE(window->mnuSoundPlay->isEnabled());
  EXPECT_FALSE(window->mnuFileLoad->isEnabled());
  EXPECT_TRUE(window->tmrSlider.isActive());

  // The page stands at 1000 ms and fires one tenth later, at 1100 ms. Stopping at 1099 and adding
  // 1 pins that limit to the millisecond.
  PlayFor(1099);
  EXPECT_EQ(OnScreen(), (Screen{"", 0}));
  PlayFor(1);  // 1100 ms: the page
  EXPECT_EQ(OnScreen(), (Screen{"Hello \r\nworld", 0}));
  EXPECT_EQ(window->NumeroRighe(), 2);
  PlayFor(500);  // 1600 ms: "Hel"
  EXPECT_EQ(OnScreen(), (Screen{"Hello \r\nworld", 3}));
  PlayFor(500);  // 2100 ms: the first line and "w"
  EXPECT_EQ(OnScreen(), (Screen{"Hello \r\nworld", 9}));
  EXPECT_TRUE(window->tmrLogo.isActive());

  // Due together, the next page and its step come one per notification.
  clock.AdvanceMillis(1500);  // 3600 ms
  // Both are due at 3600 ms: the page since 3100, the step just now (3500 + 100). Firing them
  // together would skip the uncoloured page.
  Notify(1);
  EXPECT_EQ(OnScreen(), (Screen{"Second", 0}));
  EXPECT_EQ(EventoCorrente, 4);
  Notify(1);
  EXPECT_EQ(OnScreen(), (Screen{"Second", 6}));
  EXPECT_EQ(EventoCorrente, 5);
}

TEST_F(PlaybackTest, HighlightIsDrawnInTheHighlightColourOnScreen) {
  window->mnuSoundPlay_Click();
  PlayFor(2100);
  // Reads the drawn pixels, because OnScreen gives only text and a count. At 2100 ms "Hello" and
  // "w" are coloured and "orld" is not, so both colours must occur. Blended edge pixels match
  // neither colour exactly and are not counted.
  const QImage& image = window->Parole->Image();
  const QColor highlight = ColourFromRgbValue(Config.Selezione);
  const QColor text = ColourFromRgbValue(Config.Testo);
  int highlightPixels = 0;
  int textPixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      highlightPixels += c == highlight;
      textPixels += c == text;
    }
  }
  EXPECT_GT(highlightPixels, 50);
  EXPECT_GT(textPixels, 50);  // "orld" is still in the text colour
}

TEST_F(PlaybackTest, StopEndsTheMusicAndRedrawsFromTheStart) {
  window->mnuSoundPlay_Click();
  PlayFor(2500);
  // The timer's handler is called by hand, since advancing the test clock does not make a Qt timer
  // fire.
  window->tmrSlider_Timer();
  EXPECT_EQ(window->sldPosition->value(), 2);
  EXPECT_EQ(window->lblPosition->text(), "0' 02\"");
  window->mnuSoundStop_Click();
  EXPECT_EQ(sequencer->Mode(), kMciModeStop);
  EXPECT_EQ(sequencer->Position(), 0);
  EXPECT_EQ(window->sldPosition->value(), 0);
  EXPECT_EQ(window->lblPosition->text(), "0' 00\"");
  // The redraw is for position 0, where no event is due yet, so the page disappears and the count
  // returns to 0.
  EXPECT_EQ(OnScreen(), (Screen{"", 0}));
  EXPECT_EQ(EventoCorrente, 0);
  EXPECT_FALSE(window->mnuSoundStop->isEnabled());
  EXPECT_TRUE(window->mnuSoundPlay->isEnabled());
}

TEST_F(PlaybackTest, SliderSeeksOnlyWhileNotPlaying) {
  // A redraw takes a page one tenth after its time but a step at its own time. At 2000 ms the page
  // (1100) and the steps (1500 and 2000) all count, which gives 9 characters and three events. A
  // notification would hold the last step back until 2100.
  window->sldPosition->setValue(2);  // 2000 ms: the steps are due for the redraw at their time
  EXPECT_EQ(sequencer->Position(), 2000);
  EXPECT_EQ(window->lblPosition->text(), "0' 02\"");
  EXPECT_EQ(OnScreen(), (Screen{"Hello \r\nworld", 9}));
  EXPECT_EQ(EventoCorrente, 3);
  EXPECT_TRUE(window->mnuSoundStop->isEnabled());

  window->sldPosition->setValue(1);  // before the first page is due
  EXPECT_EQ(OnScreen(), (Screen{"", 0}));
  EXPECT_EQ(EventoCorrente, 0);

  window->mnuSoundPlay_Click();
  clock.AdvanceMillis(500);
  // Had the slider been obeyed, the position would be 4000. It stays at 1500: the seek to 1000
  // plus the 500 ms played.
  window->sldPosition->setValue(4);  // ignored while playing
  EXPECT_EQ(sequencer->Position(), 1500);
  EXPECT_EQ(sequencer->Mode(), kMciModePlay);
}

TEST_F(PlaybackTest, PlayRedrawsForThePositionAfterASeek) {
  window->sldPosition->setValue(3);  // 3000 ms: the second page is due at 3100
  EXPECT_EQ(OnScreen(), (Screen{"Hello \r\nworld", 9}));
  window->sldPosition->setValue(4);
  EXPECT_EQ(OnScreen(), (Screen{"Second", 6}));
  // Starting to play redraws for 4000 ms, so the second page must stay rather than give way to an
  // empty screen. All five events are then passed, and later notifications have nothing to add.
  window->mnuSoundPlay_Click();
  EXPECT_EQ(OnScreen(), (Screen{"Second", 6}));
  EXPECT_EQ(EventoCorrente, 5);
  PlayFor(100);
  EXPECT_EQ(OnScreen(), (Screen{"Second", 6}));
}

TEST_F(PlaybackTest, TheEndOfTheMusicRewindsAndLeavesTheWords) {
  window->mnuSoundPlay_Click();
  PlayFor(4000, 10);
  EXPECT_EQ(OnScreen(), (Screen{"Second", 6}));
  // This runs to 5500 ms, past the end, and the position stays at 5000. The rewind happens only
  // once the event loop delivers the completion, so the position is checked before and after it.
  clock.AdvanceMillis(1500);
  EXPECT_EQ(sequencer->Position(), 5000);
  QCoreApplication::processEvents();  // the completion notification
  EXPECT_EQ(sequencer->Mode(), kMciModeStop);
  EXPECT_EQ(sequencer->Position(), 0);
  // Unlike Stop, reaching the end does not redraw: the last page and the event count stay although
  // the position is back at 0.
  EXPECT_EQ(OnScreen(), (Screen{"Second", 6}));
  EXPECT_EQ(EventoCorrente, 5);
  EXPECT_TRUE(window->mnuSoundPlay->isEnabled());
  EXPECT_FALSE(window->mnuSoundStop->isEnabled());
  // Not playing: the notification stops the logo and shows its first frame.
  Notify();
  EXPECT_FALSE(window->tmrLogo.isActive());
  EXPECT_EQ(window->LogoMostrato(), 1);
}

TEST_F(PlaybackTest, AnAbortedPlayIsNotRewound) {
  window->mnuSoundPlay_Click();
  PlayFor(1500);
  window->mnuSoundPause_Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(sequencer->Mode(), kMciModePause);
  EXPECT_EQ(sequencer->Position(), 1500);
  // The handler gets the code directly as well, so the rule is tested apart from what the event
  // loop delivered: an aborted play keeps its position, the three other codes rewind.
  window->MMControl1_Done(kMciNotifyAborted);
  EXPECT_EQ(sequencer->Position(), 1500);
  for (int code : {kMciNotifySuccessful, kMciNotifySuperseded, kMciNotifyFailure}) {
    // QSlider signals only a change of value. Going to 0 first makes the following 2 a change in
    // every round, even if the slider still stands at 2 from the round before.
    window->sldPosition->setValue(0);
    window->sldPosition->setValue(2);
    ASSERT_EQ(sequencer->Position(), 2000);
    window->MMControl1_Done(code);
    EXPECT_EQ(sequencer->Position(), 0) << code;
  }
}

TEST_F(PlaybackTest, ClickOnTheWordsPausesAndResumesWithoutRedrawing) {
  window->mnuSoundPlay_Click();
  PlayFor(1600);
  const QPoint centre = window->Parole->rect().center();
  QTest::mouseClick(window->Parole, Qt::LeftButton, {}, centre);
  EXPECT_EQ(sequencer->Mode(), kMciModePause);
  window->sldPosition->setValue(4);  // a seek while paused redraws
  EXPECT_EQ(OnScreen(), (Screen{"Second", 6}));
  window->sldPosition->setValue(2);
  EXPECT_EQ(OnScreen(), (Screen{"Hello \r\nworld", 9}));
  QTest::mouseClick(window->Parole, Qt::LeftButton, {}, centre);
  EXPECT_EQ(sequencer->Mode(), kMciModePlay);
  EXPECT_EQ(OnScreen(), (Screen{"Hello \r\nworld", 9}));  // no redraw on resuming
  // Only the left button switches between pause and play; the right one must leave the music
  // running.
  QTest::mouseClick(window->Parole, Qt::RightButton, {}, centre);
  EXPECT_EQ(sequencer->Mode(), kMciModePlay);
}

TEST_F(PlaybackTest, MinimisingWhilePlayingPausesAndRestoringDoesNotResume) {
  window->mnuSoundPlay_Click();
  PlayFor(500);
  window->showMinimized();
  // The change of window state arrives as an event, so the pause is seen only after the loop has
  // run.
  QCoreApplication::processEvents();
  EXPECT_EQ(sequencer->Mode(), kMciModePause);
  window->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(sequencer->Mode(), kMciModePause);
}

TEST_F(PlaybackTest, LosingTheFocusPausesPlaying) {
  window->mnuSoundPlay_Click();
  window->Form_LostFocus();
  EXPECT_EQ(sequencer->Mode(), kMciModePause);
  // The second call shows that losing the focus is no toggle: music already paused must not start
  // again.
  window->Form_LostFocus();  // not playing: nothing
  EXPECT_EQ(sequencer->Mode(), kMciModePause);
}

TEST_F(PlaybackTest, TheWordsAreaIsCentredBelowTheToolbar) {
  window->mnuSoundPlay_Click();
  PlayFor(1100);
  const double heightOfT = window->Parole->TextHeight("T");
  // The page has two lines, each as high as "T" plus 25 twips. Widgets sit on whole pixels, so
  // results may differ by up to one pixel's worth of twips.
  EXPECT_NEAR(window->Parole->Height(), 2 * (heightOfT + 25), TwipsPerPixelY());
  const double below = PixelsToTwipsY(window->client->height()) - PixelsToTwipsY(window->tlbBar->height());
  const double top = PixelsToTwipsY(window->Parole->y()) - PixelsToTwipsY(window->tlbBar->height());
  // The free height under the toolbar is split evenly above and below the words, so their distance
  // from the toolbar is half of what they leave over.
  EXPECT_NEAR(top, (below - window->Parole->Height()) / 2, TwipsPerPixelY());
}

TEST_F(PlaybackTest, ALostSoundDeviceIsToldOnceAndTheWordsGoOn) {
  window->mnuSoundPlay_Click();
  ui.shown.clear();
  // The signal is emitted by hand in place of a real device failure. Playing must go on, as the
  // words follow the sequencer's position.
  emit window->MMControl1.DeviceLost();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, window->MMControl1.audioWarning());
  EXPECT_EQ(ui.shown[0].style, 48);
  EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");
  EXPECT_EQ(window->MMControl1.Mode(), kMciModePlay);
}

}  // namespace
}  // namespace zelto
