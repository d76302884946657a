/*
 * Checks where a configured font that is drawn through a substitute is inserted into the sorted
 * list of installed families.
 */
#include "options/font_names.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

TEST(FontNames, AConfiguredFontDrawnThroughAStandInIsListedInItsPlace) {
  const std::vector<std::string> families = {"DejaVu Sans", "Liberation Mono", "Liberation Sans", "Z003"};
  const struct {
    const char* what;
    std::string configured;
    bool standIn;
    // The insertion index, or -1 for nothing to insert. "liberation sans narrow" belongs after
    // "Liberation Sans", at 3; a case-sensitive comparison would put it behind "Z003", at 4.
    int expected;
  } cases[] = {
      {"before the first that sorts after it", "Arial", true, 0},
      {"letter case aside", "liberation sans narrow", true, 3},
      {"after every family", "Zapf", true, 4},
      {"between two", "Helvetica", true, 1},
      {"a family of the desktop", "Liberation Sans", true, -1},
      {"no stand-in", "No Such Font Anywhere", false, -1},
      {"no name", "", true, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PostoFontSostituito(families, c.configured, c.standIn), c.expected) << c.what;
  EXPECT_EQ(PostoFontSostituito({}, "Arial", true), 0);
}

}  // namespace
}  // namespace zelto
