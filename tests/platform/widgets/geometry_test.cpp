/*
 * Checks the arithmetic between twips, pixels and points, and which font families are drawn
 * through a substitute. The expected sizes come from 1440 twips and 72 points to the inch.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/widgets/font_probe.h"
#include "platform/widgets/twips.h"

namespace zelto {
namespace {

TEST(Twips, PixelSizeFollowsTheDpi) {
  EXPECT_DOUBLE_EQ(TwipsPerPixelForDpi(96), 15.0);
  EXPECT_DOUBLE_EQ(TwipsPerPixelForDpi(120), 12.0);
  EXPECT_DOUBLE_EQ(TwipsPerPixelForDpi(144), 10.0);
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 1440.0 / dpi);
}

// Rounding halves up would turn 2.5 pixels into 3; to even, both 1.5 and 2.5 give 2.
TEST(Twips, ConversionsRoundHalvesToEven) {
  EXPECT_EQ(TwipsToPixels(22.5, 15), 2);  // 1.5 pixels
  EXPECT_EQ(TwipsToPixels(37.5, 15), 2);  // 2.5 pixels
  EXPECT_EQ(TwipsToPixels(8265, 15), 551);
  EXPECT_EQ(TwipsToPixels(-22.5, 15), -2);
  EXPECT_DOUBLE_EQ(PixelsToTwips(551, 15), 8265.0);
}

TEST(FontProbe, SizesAreRealisedAtWholePixels) {
  // 8 points at 96 dpi are 10.67 pixels, drawn as 11, and 11 * 72 / 96 is 8.25 points.
  EXPECT_FLOAT_EQ(RealisedPointSize(8, 96), 8.25f);
  EXPECT_FLOAT_EQ(RealisedPointSize(24, 96), 24.0f);
  EXPECT_FLOAT_EQ(RealisedPointSize(31, 96), 30.75f);
  // 13.33 pixels become 13, and 13 * 72 / 120 is 7.8.
  EXPECT_FLOAT_EQ(RealisedPointSize(8, 120), 7.8f);
  EXPECT_EQ(RealisedPixelSize(8, 96), 11);
  // 0.1 points are 0.13 pixels, which would round to 0; one pixel is the least.
  EXPECT_EQ(RealisedPixelSize(0.1f, 96), 1);
  const QFont f = RealisedFont("Arial", 8, true, 96);
  EXPECT_EQ(f.pixelSize(), 11);
  EXPECT_TRUE(f.bold());
}

// The project's fonts (fonts-liberation2, fonts-dejavu-core) are installed wherever it runs.
TEST(FontProbe, StandInsAreTheDesktopsOwnNotItsFallback) {
  const struct {
    const char* family;
    bool standIn;
  } cases[] = {{"Arial", true},
               {"arial", true},
               {"Times New Roman", true},
               {"Liberation Sans", false},  // the desktop has it itself
               {"DejaVu Sans", false},
               {"No Such Font Anywhere", false},  // only the general fallback
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(DrawnThroughStandIn(c.family), c.standIn) << c.family;
}

}  // namespace
}  // namespace zelto
