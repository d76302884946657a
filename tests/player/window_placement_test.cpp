/*
 * Checks how a stored window placement is fitted to the screens present now. A rectangle holds the
 * position of the window with the size of its inner area, so the frame margins are added when a
 * placement has to be corrected. The tables give stored and expected rectangles, including sizes
 * and positions at the limits of int.
 */
#include "player/window_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace zelto {

// Stands in the namespace of PixelRect, outside the unnamed one, so that the test framework finds
// it and prints readable rectangles on a failure.
std::ostream& operator<<(std::ostream& os, const PixelRect& r) {
  return os << "{" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "}";
}

namespace {

// A desktop of 1280 x 1024 with a panel of 30 pixels along its top; a window frame with a
// title bar of 20 pixels and borders of 2.
const std::vector<PixelRect> kOneScreen = {{0, 30, 1280, 994}};
// Leaves at most 1280 - 4 = 1276 by 994 - 22 = 972 for the inner area on the screen above.
const FrameMargins kFrame = {2, 20, 2, 2};

// A rectangle that lies on a screen is kept without counting the frame; once it must move, the
// frame counts too. So 1280 x 994 at 0 stays, but one pixel further right it shrinks to 1276 x
// 972.
TEST(WindowPlacement, APlacementOnAScreenIsKeptAndAnyOtherIsBroughtWhollyOntoTheNearest) {
  // The primary on the left; a second screen to its right, lower and smaller.
  const std::vector<PixelRect> two = {{0, 0, 1280, 1024}, {1280, 200, 800, 600}};
  const struct {
    const char* what;
    PixelRect stored;
    std::vector<PixelRect> screens;
    // The larger share picks the screen: from 900 to 1500, 380 columns lie on the first and 220 on
    // the second, so the window ends at 1280 with its frame.
    PixelRect expected;
  } cases[] = {
      {"fits", {100, 80, 600, 400}, kOneScreen, {100, 80, 600, 400}},
      {"fits to the last pixel", {0, 30, 1280, 994}, kOneScreen, {0, 30, 1280, 994}},
      {"one pixel too far right", {1, 30, 1280, 994}, kOneScreen, {0, 30, 1276, 972}},
      {"its frame fits", {0, 30, 1276, 972}, kOneScreen, {0, 30, 1276, 972}},
      {"width of 2147483647 twips", {0, 40, 143165577, 387}, kOneScreen, {0, 40, 1276, 387}},
      {"far below and to the left, no height",
       {-66666666, 66666666, 553, -7},
       kOneScreen,
       {0, 1024 - 2 - 1 - 20, 553, 1}},
      {"under the panel", {50, 0, 600, 400}, kOneScreen, {50, 30, 600, 400}},
      {"the largest numbers", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, kOneScreen, {0, 30, 1276, 972}},
      {"the smallest numbers", {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, kOneScreen, {0, 30, 1, 1}},
      {"on the second screen", {1300, 250, 600, 400}, two, {1300, 250, 600, 400}},
      {"off the second screen's right edge", {5000, 300, 600, 400}, two, {2080 - 604, 300, 600, 400}},
      {"mostly on the second screen", {1180, 300, 600, 400}, two, {1280, 300, 600, 400}},
      {"mostly on the first screen", {900, 300, 600, 400}, two, {1280 - 604, 300, 600, 400}},
      {"too tall for the second screen", {1400, 100, 300, 900}, two, {1400, 200, 300, 578}},
      {"off every screen, above", {300, -5000, 600, 400}, two, {300, 0, 600, 400}},
      {"no screen", {-5000, -5000, 10, 10}, {}, {-5000, -5000, 10, 10}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceOnScreen(c.stored, kFrame, c.screens), c.expected) << c.what;
}

// With zero margins the limit is the screen itself, so a width of 1281 is cut to 1280 and not to
// 1276.
TEST(WindowPlacement, WithoutAFrameTheInnerAreaIsPlaced) {
  EXPECT_EQ(PlaceOnScreen({0, 30, 1280, 994}, {}, kOneScreen), (PixelRect{0, 30, 1280, 994}));
  EXPECT_EQ(PlaceOnScreen({0, 30, 1281, 994}, {}, kOneScreen), (PixelRect{0, 30, 1280, 994}));
}

}  // namespace
}  // namespace zelto
