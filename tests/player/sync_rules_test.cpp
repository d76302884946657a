/*
 * Checks how a song position turns into words on screen, from the due time of a single event up to
 * the texts drawn. Events carry tenths of a second and positions milliseconds. Two paths are
 * compared: a notification fires at most one due event, while a redraw rebuilds the area from the
 * first event up to the first that is not due. Both work on the global timeline and move
 * EventoCorrente, so the fixture empties the timeline around each test.
 */
#include "player/sync_rules.h"

#include <gtest/gtest.h>

#include "player/event_timeline.h"
#include "tests/player/recording_canvas.h"
#include "tests/support/scripted_ui.h"

namespace zelto {
namespace {

// Page text and highlight get different colours, so TextsIn can tell what a page drew from what a
// step drew.
constexpr std::int32_t kText = 100;
constexpr std::int32_t kHighlight = 200;

class SyncTest : public ::testing::Test {
 protected:
  // The renderer is given the other members, so it is declared last and built after them. Settings
  // changed later in a test still reach it through look.
  SyncTest() : renderer(canvas, host, look, ui) {
    look.Testo = kText;
    look.Selezione = kHighlight;
    look.Ombra = 0;
    canvas.fontSize = 10;
  }
  void SetUp() override { AzzeraTimeline(); }
  void TearDown() override { AzzeraTimeline(); }
  // The ASSERT ends only this helper, not the calling test, but the failure is still recorded.
  void Add(std::int32_t time, std::int16_t type, std::string text) {
    ASSERT_TRUE(InserisciEvento(time, type, std::move(text)).ok());
  }
  // One status notification while playing.
  void Notify(std::int32_t positionMs) {
    // Events are numbered from 1, which leaves 0 free to say that nothing is due.
    const int i = NextDueEvent(positionMs, look.Compensazione);
    if (i != 0) FireEvent(i, renderer, look);
  }
  void Redraw(std::int32_t positionMs) {
    RedrawWords(renderer, canvas, look, [positionMs] { return positionMs; });
  }
  ConfigRec look;
  test::RecordingCanvas canvas;
  test::FixedHost host;
  test::ScriptedUi ui;
  WordsRenderer renderer;
};

// The compensation is subtracted in tenths: 103 - 5 = 98, due from 9800 ms. With -1 the same
// subtraction gives 104, so the event comes at 10400 ms.
TEST(DueRule, CompensationMovesEventsEarlier) {
  const Evento page{103, kEventoPagina, "x"};
  EXPECT_FALSE(IsDue(9799, EffectiveTime(page, 5, DueRule::kNotifica)));
  EXPECT_TRUE(IsDue(9800, EffectiveTime(page, 5, DueRule::kNotifica)));
  // Never calibrated (-1): one tenth later than the event's time.
  EXPECT_FALSE(IsDue(10399, EffectiveTime(page, -1, DueRule::kNotifica)));
  EXPECT_TRUE(IsDue(10400, EffectiveTime(page, -1, DueRule::kNotifica)));
}

// For a step at 130 and a compensation of 6, a notification uses 130 - 6 = 124 and a redraw 130 -
// 6/6 = 129. Pages use 124 under both rules, while type zero events follow the steps in a redraw.
TEST(DueRule, RedrawTakesASixthOfTheCompensationForSteps) {
  const Evento step{130, kEventoEvidenzia, "3"};
  const Evento page{130, kEventoPagina, "x"};
  EXPECT_EQ(EffectiveTime(step, 6, DueRule::kNotifica), 124);
  EXPECT_EQ(EffectiveTime(step, 6, DueRule::kRidisegno), 129);
  EXPECT_EQ(EffectiveTime(page, 6, DueRule::kRidisegno), 124);
  EXPECT_TRUE(IsDue(12400, EffectiveTime(step, 6, DueRule::kNotifica)));
  EXPECT_FALSE(IsDue(12899, EffectiveTime(step, 6, DueRule::kRidisegno)));
  EXPECT_TRUE(IsDue(12900, EffectiveTime(step, 6, DueRule::kRidisegno)));
  // A sixth rounds halves to even: 130 - 3/6 = 129.5 -> 130; 130 - 9/6 = 128.5 -> 128.
  EXPECT_EQ(EffectiveTime(step, 3, DueRule::kRidisegno), 130);
  EXPECT_EQ(EffectiveTime(step, 9, DueRule::kRidisegno), 128);
  const Evento zero{130, kEventoNessuno, ""};
  EXPECT_EQ(EffectiveTime(zero, 6, DueRule::kRidisegno), 129);
  // Extreme values do not overflow.
  const Evento late{2147483647, kEventoPagina, ""};
  // 2147483647 + 2147483648 = 4294967295 needs more than 32 bits, so the effective time must be
  // computed in a wider type.
  EXPECT_EQ(EffectiveTime(late, -2147483647 - 1, DueRule::kNotifica), 4294967295LL);
}

// Blanks inside the number are skipped, so " 1 2" reads as 12, and text without a number counts as
// 0. Values beyond 16 bits stop at the nearer limit instead of wrapping, even "1e999", which is
// too large for a double.
TEST(StepCount, ReadsTheNumberAndKeepsItWithinSixteenBits) {
  EXPECT_EQ(StepCount("6"), 6);
  EXPECT_EQ(StepCount(" 1 2"), 12);
  EXPECT_EQ(StepCount("2.5"), 2);
  EXPECT_EQ(StepCount("abc"), 0);
  EXPECT_EQ(StepCount("99999"), 32767);
  EXPECT_EQ(StepCount("-99999"), -32768);
  EXPECT_EQ(StepCount("1e999"), 32767);
}

// All three events are due at 5000 ms, yet each notification takes just one. The step of 8 covers
// "Hello" (5), the line break (2) and "w" (1).
TEST_F(SyncTest, OneEventPerNotificationInFileOrder) {
  Add(10, kEventoPagina, "Hello\r\nworld");
  Add(11, kEventoEvidenzia, "3");
  Add(12, kEventoEvidenzia, "8");
  look.Compensazione = 0;
  Notify(5000);
  EXPECT_EQ(EventoCorrente, 1);
  EXPECT_EQ(canvas.TextsIn(kText), (std::vector<std::string>{"Hello", "world"}));
  Notify(5000);
  EXPECT_EQ(EventoCorrente, 2);
  EXPECT_EQ(canvas.TextsIn(kHighlight), (std::vector<std::string>{"Hel"}));
  Notify(5000);
  EXPECT_EQ(EventoCorrente, 3);
  EXPECT_EQ(canvas.TextsIn(kHighlight), (std::vector<std::string>{"Hel", "Hello", "w"}));
  Notify(5000);  // nothing left
  EXPECT_EQ(EventoCorrente, 3);
  // Two page lines, one piece for the first step and two for the second make 5; shadows are off,
  // so nothing else is recorded.
  EXPECT_EQ(canvas.printed.size(), 5u);
}

// At 160 tenths the page at 200 is not due but the step at 150 is. The notification searches past
// the page; the redraw stops at it and never reaches the step.
TEST_F(SyncTest, AnEventNotDueIsPassedOverByANotification) {
  Add(200, kEventoPagina, "late page");
  Add(150, kEventoEvidenzia, "3");
  look.Compensazione = 0;
  EXPECT_EQ(NextDueEvent(16000, 0), 2);
  Notify(16000);
  EXPECT_EQ(EventoCorrente, 2);
  // The redraw at the same position stops at the first event not due: nothing at all.
  Redraw(16000);
  EXPECT_EQ(EventoCorrente, 0);
  EXPECT_TRUE(canvas.printed.empty());
}

TEST_F(SyncTest, RedrawBeforeTheFirstEventLeavesTheAreaEmpty) {
  Add(50, kEventoPagina, "a");
  look.Compensazione = 0;
  // This makes event 1 current and draws its page, so the redraw at 4999 ms has something to undo.
  Notify(6000);
  Redraw(4999);
  EXPECT_EQ(EventoCorrente, 0);
  EXPECT_TRUE(canvas.printed.empty());
}

// The step of 3 belongs to "first" and must not colour "second". At 4000 ms the step of 2 after
// the new page is due and colours "se".
TEST_F(SyncTest, RedrawShowsTheLastPageWithoutTheStepsOfTheOneBefore) {
  Add(10, kEventoPagina, "first");
  Add(20, kEventoEvidenzia, "3");
  Add(30, kEventoPagina, "second");
  Add(40, kEventoEvidenzia, "2");
  look.Compensazione = 0;
  Redraw(3100);
  EXPECT_EQ(EventoCorrente, 3);
  EXPECT_EQ(canvas.TextsIn(kText), (std::vector<std::string>{"second"}));
  EXPECT_TRUE(canvas.TextsIn(kHighlight).empty());
  Redraw(4000);
  EXPECT_EQ(EventoCorrente, 4);
  EXPECT_EQ(canvas.TextsIn(kHighlight), (std::vector<std::string>{"se"}));
}

// A step with no page before it still needs a page to refer to, so an empty one is shown. Its
// height is one line of 200 twips plus 25.
TEST_F(SyncTest, RedrawOfStepsBeforeAnyPageDrawsAnEmptyPage) {
  Add(10, kEventoEvidenzia, "3");
  Add(90, kEventoPagina, "later");
  look.Compensazione = 0;
  canvas.height = 0;
  Redraw(2000);
  EXPECT_EQ(EventoCorrente, 1);
  for (const test::Printed& p : canvas.printed) EXPECT_EQ(p.text, "");  // nothing visible
  EXPECT_EQ(renderer.NumeroRighe(), 1);
  EXPECT_DOUBLE_EQ(canvas.height, 225);  // MostraPagina("") ran
}

TEST_F(SyncTest, RedrawUsesItsOwnRuleForSteps) {
  Add(100, kEventoPagina, "abcdef");
  Add(130, kEventoEvidenzia, "4");
  look.Compensazione = 6;
  Redraw(12500);  // the step is due for notifications (12400) but not for the redraw (12900)
  EXPECT_EQ(EventoCorrente, 1);
  EXPECT_TRUE(canvas.TextsIn(kHighlight).empty());
  Notify(12500);
  EXPECT_EQ(EventoCorrente, 2);
  EXPECT_EQ(canvas.TextsIn(kHighlight), (std::vector<std::string>{"abcd"}));
}

// The position is asked for again before each event instead of once at the start, so a redraw
// follows a song that plays on meanwhile.
TEST_F(SyncTest, RedrawReadsThePositionOncePerEventUntilOneIsNotDue) {
  for (int i = 0; i < 10; ++i) Add(10 * (i + 1), kEventoPagina, "p");
  look.Compensazione = 0;
  int reads = 0;
  RedrawWords(renderer, canvas, look, [&reads] {
    ++reads;
    return 3000;
  });
  EXPECT_EQ(reads, 4);  // events at 10, 20, 30 are due; 40 ends it
  EXPECT_EQ(EventoCorrente, 3);
}

TEST_F(SyncTest, TypeZeroEventsMoveTheCurrentEventButDrawNothing) {
  Add(10, kEventoPagina, "page");
  Add(20, kEventoNessuno, "whatever");
  look.Compensazione = 0;
  Notify(3000);
  // Forgets the page just drawn, so the check below sees only what the type zero event does.
  canvas.printed.clear();
  Notify(3000);
  EXPECT_EQ(EventoCorrente, 2);
  EXPECT_TRUE(canvas.printed.empty());
}

}  // namespace
}  // namespace zelto
