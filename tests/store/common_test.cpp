#include "store/common.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scripted_ui.h"

namespace zelto {
namespace {

TEST(AggiungiBackslash, AppendsTheSeparatorOnlyWhenMissing) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", "/"},
      {"/home/me/Songs", "/home/me/Songs/"},
      {"/home/me/Songs/", "/home/me/Songs/"},
      {"C:\\Songs\\", "C:\\Songs\\/"},  // a backslash is an ordinary character here
      {"Songs//", "Songs//"},
  };
  for (const auto& c : cases) EXPECT_EQ(AggiungiBackslash(c.in), c.out) << c.in;
}

TEST(SostituisciTesto, ReplacesLeftToRightWithoutRescanningTheInsertedText) {
  const struct {
    std::string text, find, repl, after;
    int count;
  } cases[] = {
      {"", "&", "&&", "", 0},
      {"a&b&&c", "&", "&&", "a&&b&&&&c", 3},
      {"aaa", "aa", "b", "ba", 1},
      {"x-y-z", "-", "", "xyz", 2},
      {"E", "e", "x", "E", 0},
      {"a$Eb$E", "$E", "\r\n", "a\r\nb\r\n", 2},
      {"abab", "ab", "abab", "abababab", 2},
      {"abc", "", "x", "abc", 0},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    auto count = SostituisciTesto(text, c.find, c.repl);
    ASSERT_TRUE(count.ok()) << c.text;
    EXPECT_EQ(count.value, c.count) << c.text;
    EXPECT_EQ(text, c.after) << c.text;
  }
}

TEST(SostituisciTesto, SixteenBitPositionsAndCountOverflow) {
  // A match at position 32767 is still found; one at 32768 overflows.
  std::string atLimit = std::string(32766, 'x') + "&";
  auto ok = SostituisciTesto(atLimit, "&", "");
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(ok.value, 1);

  std::string beyond = std::string(32767, 'x') + "&";
  auto fail = SostituisciTesto(beyond, "&", "&&");
  EXPECT_EQ(fail.status.code, kErrOverflow);
  EXPECT_EQ(beyond, std::string(32767, 'x') + "&");

  // The resume position after the inserted text passes 32767.
  std::string resume = std::string(32765, 'x') + "&y&";
  auto resumeFail = SostituisciTesto(resume, "&", "&&&");
  EXPECT_EQ(resumeFail.status.code, kErrOverflow);
  EXPECT_EQ(resume, std::string(32765, 'x') + "&&&y&") << "the replacement made before the failure stays";

  // A long text without a match is fine.
  std::string longText(100000, 'x');
  EXPECT_TRUE(SostituisciTesto(longText, "&", "&&").ok());

  // 32767 replacements fit; the 32768th overflows the count.
  std::string many(32767, '&');
  auto count = SostituisciTesto(many, "&", "");
  ASSERT_TRUE(count.ok());
  EXPECT_EQ(count.value, 32767);
  std::string tooMany(32768, '&');
  EXPECT_EQ(SostituisciTesto(tooMany, "&", "").status.code, kErrOverflow);
}

// A clock that moves only when the window serves events.
struct StepClock : MonotonicClock {
  double now = 0;
  double Seconds() const override { return now; }
};

int PassesOf(std::int16_t secs, double start, double step) {
  StepClock clock;
  clock.now = start;
  test::ScriptedUi ui;
  ui.onDoEvents = [&] {
    clock.now += step;
    ASSERT_LT(ui.doEventsCalls, 100000) << "the wait does not end";
  };
  AttendiSecondi(secs, clock, ui);
  return ui.doEventsCalls;
}

TEST(AttendiSecondi, WaitsFromTheRoundedStartServingEvents) {
  // A quarter second per pass; the loop runs while the reading less the rounded start is at
  // most `secs`.
  EXPECT_EQ(PassesOf(3, 100.0, 0.25), 13);  // 0 to 3.0 s past the start
  EXPECT_EQ(PassesOf(3, 100.4, 0.25), 11);  // start rounds down to 100: about 2.75 s
  EXPECT_EQ(PassesOf(3, 100.6, 0.25), 14);  // start rounds up to 101: about 3.5 s
  EXPECT_EQ(PassesOf(3, 100.5, 0.25), 11);  // a half goes to the even 100
  EXPECT_EQ(PassesOf(3, 101.5, 0.25), 15);  // and to the even 102
  EXPECT_EQ(PassesOf(0, 99.6, 0.25), 2);    // 0 waits at most half a second
  EXPECT_EQ(PassesOf(0, 100.4, 0.25), 0);   // the test comes before the first pass
  EXPECT_EQ(PassesOf(-1, 100.0, 0.25), 0);  // negative: at once
}

TEST(AttendiSecondi, EachPassWaitsForAnEventSoTheWaitIsIdle) {
  StepClock clock;
  test::ScriptedUi ui;
  ui.onDoEvents = [&] { clock.now += 0.5; };
  AttendiSecondi(1, clock, ui);
  EXPECT_GT(ui.longestWait, 0);
  EXPECT_LE(ui.longestWait, 100);  // short enough for the wait to end on time
}

TEST(CentraForm, CentresWithoutClamping) {
  const FormOrigin inside = CentraForm(19200, 14400, 4800, 3600);
  EXPECT_FLOAT_EQ(inside.left, 7200);
  EXPECT_FLOAT_EQ(inside.top, 5400);
  const FormOrigin larger = CentraForm(19200, 14400, 20000, 15001);
  EXPECT_FLOAT_EQ(larger.left, -400);
  EXPECT_FLOAT_EQ(larger.top, -300.5f);
}

}  // namespace
}  // namespace zelto
