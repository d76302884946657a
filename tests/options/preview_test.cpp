/*
 * Checks the sample drawing of the options dialog on a surface that records calls instead of
 * painting. EsempioX gives the word's left edge from the two widths, and DisegnaEsempio uses such
 * a position for its prints. Their order matters, since later prints cover earlier ones.
 */
#include "options/preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/options/recording_surface.h"

namespace zelto {
namespace {

// The four colours differ, so a mix-up between them shows in the prints or the background.
ConfigRec Colours() {
  ConfigRec c;
  c.Testo = 0x808000;
  c.Ombreggiatura = 0x808080;
  c.Selezione = 0xFFFFFF;
  c.Sfondo = 0x000001;
  c.Nome = "Arial";
  c.Dimensione = 24;
  c.Grassetto = -1;
  return c;
}

// The results fit (scaleWidth - textWidth) / 2 - 50: 5235 and 1000 give 2067.5, which rounds to
// the even 2068, while 2066.5 goes down to 2066.
TEST(EsempioX, CentresTheWordRoundingHalvesToEven) {
  const struct {
    double scaleWidth;
    double textWidth;
    int x;
  } cases[] = {
      {5235, 1000, 2068},                       // 2067.5
      {5235, 1002, 2066},                       // 2066.5
      {5235, 1001, 2067}, {5235, 999.4, 2068},  // 2067.8
      {100, 1000, -500},  {1e9, 0, 32767},      // held at the 16-bit limit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EsempioX(c.scaleWidth, c.textWidth), c.x) << c.scaleWidth << " " << c.textWidth;
  }
}

// A width of 1002 puts the word at 2066 and the shadow 30 further, at 2096.
TEST(DisegnaEsempio, SampleWithItsFirstHalfHighlightedAndTheShadowWhenSwitchedOn) {
  const struct {
    const char* what;
    double textWidth;
    bool shadow;
    std::vector<PrintedText> drawn;
  } cases[] = {
      {"no shadow", 1000, false, {{2068, 200, 0x808000, "Sample"}, {2068, 200, 0xFFFFFF, "Sam"}}},
      {"shadow first, below and to the right",
       1002,
       true,
       {{2096, 230, 0x808080, "Sample"}, {2066, 200, 0x808000, "Sample"}, {2066, 200, 0xFFFFFF, "Sam"}}},
  };
  for (const auto& c : cases) {
    test::RecordingSurface box;
    box.textWidth = c.textWidth;
    DisegnaEsempio(box, Colours(), c.shadow);
    EXPECT_EQ(box.drawn, c.drawn) << c.what;
    EXPECT_EQ(box.back, 0x000001) << c.what;
    EXPECT_EQ(box.clears, 1) << c.what;
    EXPECT_EQ(box.font, "Arial") << c.what;
    EXPECT_EQ(box.points, 24.0f) << c.what;
    EXPECT_TRUE(box.bold) << c.what;
  }
}

// The setting is on but the argument is off, so two prints show that the argument decides.
TEST(DisegnaEsempio, TheShadowFollowsTheSwitchNotTheSetting) {
  test::RecordingSurface box;
  ConfigRec c = Colours();
  c.Ombra = -1;
  c.Grassetto = 0;
  DisegnaEsempio(box, c, false);
  EXPECT_EQ(box.drawn.size(), 2u);
  EXPECT_FALSE(box.bold);
}

}  // namespace
}  // namespace zelto
