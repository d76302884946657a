/*
 * Checks the rules behind the time display and the enabled state of the controls. They are plain
 * functions, tested with values and no window: milliseconds are rounded to seconds, seconds become
 * text, and the player's state selects a row of flags.
 */
#include "player/time_format.h"

#include <gtest/gtest.h>

#include "player/enabling.h"

namespace zelto {
namespace {

// Minutes are not carried into hours: 3600 seconds stay 60 minutes, and 6000 need three digits.
TEST(FormattaTempo, MinutesApostropheTwoDigitSecondsAndDoubleQuote) {
  EXPECT_EQ(FormattaTempo(0), "0' 00\"");
  EXPECT_EQ(FormattaTempo(9), "0' 09\"");
  EXPECT_EQ(FormattaTempo(59), "0' 59\"");
  EXPECT_EQ(FormattaTempo(185), "3' 05\"");
  EXPECT_EQ(FormattaTempo(3600), "60' 00\"");
  EXPECT_EQ(FormattaTempo(6000), "100' 00\"");
}

// Only exact halves go to the even second: 2500 gives 2 and 3500 gives 4, while 2501 already gives
// 3.
TEST(SecondsFromMs, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(SecondsFromMs(1500), 2);
  EXPECT_EQ(SecondsFromMs(2500), 2);
  EXPECT_EQ(SecondsFromMs(3500), 4);
  EXPECT_EQ(SecondsFromMs(2499), 2);
  EXPECT_EQ(SecondsFromMs(2501), 3);
  EXPECT_EQ(SecondsFromMs(0), 0);
  EXPECT_EQ(SecondsFromMs(2147483647), 2147484);
}

TEST(IsPlayingMode, PlayAndRecordOnly) {
  EXPECT_TRUE(IsPlayingMode(526));
  EXPECT_TRUE(IsPlayingMode(527));
  for (int mode : {0, 524, 525, 528, 529, 530}) EXPECT_FALSE(IsPlayingMode(mode)) << mode;
}

// With a song loaded, atStart decides the stop flag alone: the two stopped rows differ only there,
// and so do the two playing ones.
TEST(EnablingFor, TableOfStates) {
  struct Case {
    bool loaded, playing, atStart;
    Enabling want;
  };
  //                 open   calib  play   pause  stop   info   opts   slider timer
  const Case cases[] = {
      {false, false, true, {true, true, false, false, false, false, true, false, false}},
      {true, false, true, {true, true, true, false, false, true, true, true, false}},
      {true, false, false, {true, true, true, false, true, true, true, true, false}},
      {true, true, false, {false, false, false, true, true, false, false, false, true}},
      {true, true, true, {false, false, false, true, false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnablingFor(c.loaded, c.playing, c.atStart), c.want) << c.loaded << c.playing << c.atStart;
  }
}

}  // namespace
}  // namespace zelto
