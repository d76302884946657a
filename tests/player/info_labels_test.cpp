/*
 * Runs TestoEtichetta over a table of captions and compares the text a label would show.
 */
#include "player/info_labels.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

// In "a&&&b" the first pair gives one "&" and the third mark vanishes before "b".
TEST(InfoLabels, ACaptionShowsDoubledAmpersandsOnceAndHidesAccessMarks) {
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {{"Rock && Roll", "Rock & Roll"},
               {"&Ok", "Ok"},
               {"a&&&b", "a&b"},
               {"plain", "plain"},
               {"end &", "end &"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TestoEtichetta(c.caption), c.shown) << c.caption;
}

}  // namespace
}  // namespace zelto
