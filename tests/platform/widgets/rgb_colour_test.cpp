/*
 * Checks both directions of packing a colour into an integer with red in the lowest byte, then
 * green, then blue: 0x030201 is red 1.
 */
#include "platform/widgets/rgb_colour.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

TEST(RgbColour, RedIsTheLowByte) {
  EXPECT_EQ(ColourFromRgbValue(8421376), QColor(0, 128, 128));  // 0x808000
  EXPECT_EQ(ColourFromRgbValue(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ColourFromRgbValue(16777215), QColor(255, 255, 255));
  EXPECT_EQ(RgbValueFromColour(QColor(0, 128, 128)), 8421376);
  EXPECT_EQ(RgbValueFromColour(QColor(1, 2, 3)), 0x030201);
}

}  // namespace
}  // namespace zelto
