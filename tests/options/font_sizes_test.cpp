/*
 * Checks how the list of font sizes is built by probing a font at each whole point size, and how a
 * size is written as text with a given decimal separator.
 */
#include "options/font_sizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zelto {
namespace {

// There are 57 requests, 8 to 64 points. At 96 DPI, 8 points are 10.67 pixels, rounded to 11,
// which is 8.25 points. One point is more than a pixel there, so no two requests coincide.
TEST(DimensioniRealizzate, EachRealisedSizeOnceInOrder) {
  const struct {
    const char* what;
    FontProbe probe;
    std::size_t count;
    std::vector<float> first;
  } cases[] = {
      {"whole pixels at 96 DPI",
       [](float p) { return static_cast<float>(std::round(p * 96 / 72) * 72 / 96); },
       57,
       {8.25f, 9.0f, 9.75f, 11.25f}},
      {"8 and 9 points realise the same size",
       [](float p) { return p <= 9 ? 9.0f : p; },
       56,
       {9.0f, 10.0f, 11.0f}},
      {"a font of three sizes",
       [](float p) { return p < 12   ? 10.0f
                            : p < 30 ? 24.0f
                                     : 48.0f; },
       3,
       {10.0f, 24.0f, 48.0f}},
  };
  for (const auto& c : cases) {
    const std::vector<float> sizes = DimensioniRealizzate(c.probe);
    EXPECT_EQ(sizes.size(), c.count) << c.what;
    for (std::size_t i = 0; i < c.first.size() && i < sizes.size(); ++i)
      EXPECT_EQ(sizes[i], c.first[i]) << c.what;
  }
}

TEST(DimensioniRealizzate, RequestsEightToSixtyFourPoints) {
  std::vector<float> asked;
  (void)DimensioniRealizzate([&](float p) {
    asked.push_back(p);
    return p;
  });
  ASSERT_EQ(asked.size(), 57u);
  EXPECT_EQ(asked.front(), 8.0f);
  EXPECT_EQ(asked.back(), 64.0f);
}

// 12 * 72 / 110 is 7.85454545..., but the nearest float lies just above 7.8545455, so seven digits
// give 7.854546.
TEST(TestoDimensione, ShortestTextWithAtMostSevenDigits) {
  const struct {
    float size;
    char separator;
    const char* text;
  } cases[] = {
      {24.0f, '.', "24"}, {8.25f, '.', "8.25"}, {9.75f, ',', "9,75"},
      {7.8f, '.', "7.8"}, {64.0f, ',', "64"},   {12.0f * 72 / 110, '.', "7.854546"},
      {0.1f, '.', "0.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestoDimensione(c.size, c.separator), c.text) << c.size;
}

}  // namespace
}  // namespace zelto
