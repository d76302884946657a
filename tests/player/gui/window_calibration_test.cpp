// The calibration test as the window runs it, the clock moved by the test: the ten pages
// drawn with events served after each, the compensation stored, the verdict told.
#include "player/calibration.h"
#include "player/gui/words_view.h"
#include "store/number_text.h"
#include "tests/player/gui/window_fixture.h"

namespace zelto {
namespace {

// Measures the calibration against a wall clock that stands still except for one jump, so the time
// measured is exactly the number a test passes in. Run() hooks the serving of events, notes the
// page on screen at each pass and moves the clock at the eleventh. The tests then compare those
// pages, the compensation in Config and in the registry, and the boxes shown. Start-up must come
// before the calibration prompt is handed over to a test's own answers.
class CalibrationTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SalvaImpostazione(registry, kSezioneOpzioni, "Compensazione", "-1");
    window->Form_Load("");
    ui.shown.clear();
    declineCalibration = false;
    // With the default step each reading of the clock would add a quarter of a second to the
    // measure.
    wallClock.step = 0;
  }

  // Runs the test taking `seconds` from the first page to the tenth, and records the page on
  // screen whenever events are served.
  void Run(double seconds) {
    pages.clear();
    // The count of passes runs on through a whole test, so each run counts from its own start.
    const int before = ui.doEventsCalls;
    ui.onDoEvents = [this, before, seconds] {
      pages.push_back(OnScreen().page);
      // The eleventh pass follows the tenth page: the measure ends there.
      if (ui.doEventsCalls - before == 11) wallClock.now += seconds;
    };
    window->mnuVisCalibratura_Click();
    ui.onDoEvents = nullptr;
  }

  std::vector<std::string> pages;
};

TEST_F(CalibrationTest, TenPagesAreDrawnAndTheCompensationStored) {
  // The stored values here are the seconds rounded half up, less one, and not below 0: 1.2 gives
  // 0, 1.5 gives 1, and 14.99 and 15.0 both give 14, though only 15.0 brings a second box.
  const struct {
    double seconds;
    std::int32_t stored;
    int beeps;
    std::vector<int> styles;
  } cases[] = {{0.46, 0, 0, {64}},  {1.0, 0, 0, {64}},    {1.2, 0, 0, {64}},       {1.5, 1, 0, {64}},
               {12.5, 12, 1, {16}}, {14.99, 14, 1, {16}}, {15.0, 14, 1, {16, 16}}, {1000.0, 999, 0, {}}};
  for (const auto& c : cases) {
    ui.shown.clear();
    ui.beeps = 0;
    ui.answers = {vbOK};
    Run(c.seconds);
    ASSERT_GE(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kMsgCalibratura);
    EXPECT_EQ(ui.shown[0].style, 49);
    // The first pass comes before any test page, so page i stands at pages[i]; the size must hold
    // before the loop below indexes up to 10.
    ASSERT_EQ(pages.size(), 11u) << c.seconds;
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(pages[static_cast<std::size_t>(i)], PaginaTest(i)) << i;
    EXPECT_EQ(Config.Compensazione, c.stored) << c.seconds;
    EXPECT_EQ(LeggiImpostazione(registry, kSezioneOpzioni, "Compensazione", ""), std::to_string(c.stored));
    EXPECT_EQ(ui.beeps, c.beeps) << c.seconds;
    std::vector<int> styles;
    for (std::size_t i = 1; i < ui.shown.size(); ++i) {
      styles.push_back(ui.shown[i].style);
      EXPECT_EQ(ui.shown[i].pointerWhileShown, vbDefault);
      EXPECT_EQ(ui.shown[i].title, "Zelto Karaoke Player");
    }
    EXPECT_EQ(styles, c.styles) << c.seconds;
    // The slowest case shows no verdict box, so there is nothing to compare.
    if (ui.shown.size() > 1) {
      const Verdetto v = VerdettoCalibratura(static_cast<float>(c.seconds), UserDecimalSeparator());
      EXPECT_EQ(ui.shown[1].text, v.boxes[0].text);
    }
    EXPECT_TRUE(window->Parole->Drawn().empty()) << "the test pages are cleared";
  }
}

TEST_F(CalibrationTest, CancelMeasuresNothingButLaysTheWordsAreaOutAgain) {
  ui.answers = {vbCancel};
  // Moved to the top edge first, so that a y other than 0 can only come from a new layout.
  window->Parole->SetTop(0);
  Run(5.0);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(Config.Compensazione, -1);
  EXPECT_EQ(LeggiImpostazione(registry, kSezioneOpzioni, "Compensazione", ""), "-1");
  EXPECT_NE(window->Parole->y(), 0) << "the words area is placed again";
}

TEST_F(CalibrationTest, AFinishedTestLeavesTheConfiguredFontAndRedrawsTheSong) {
  const std::string midi = test::OneNoteMidi(5000);
  const std::string song = WriteSong("song", {"Sorvalindo1.0", "0000001Hello", "00001023"}, &midi);
  ASSERT_TRUE(window->CaricaBrano(song));
  window->PreparaBrano();
  // A size set by hand, so the check below proves the configured one was put back.
  window->Parole->SetFontSize(40);
  ui.answers = {vbOK};
  Run(0.5);
  EXPECT_FLOAT_EQ(window->Parole->FontSize(), Config.Dimensione);
  EXPECT_EQ(OnScreen().page, "Hello");
}

}  // namespace
}  // namespace zelto
