/*
 * Checks how a page of song words is split, centred, shadowed, highlighted and fitted with a font
 * size. The free functions work out lines, positions and coloured pieces; WordsRenderer uses such
 * results to draw on a canvas that records each text with its place and colour. MostraPagina must
 * come before ColoraTesto, which colours the page last shown. FontAutomatico instead reads the
 * pages from the global timeline, so its tests fill and empty that timeline. The fixed-pitch
 * canvas makes every expected number computable by hand.
 */
#include "player/words_renderer.h"

#include <gtest/gtest.h>

#include "player/event_timeline.h"
#include "store/timeline.h"
#include "tests/player/recording_canvas.h"
#include "tests/support/scripted_ui.h"

namespace zelto {
namespace {

using test::Printed;

// Three different values, so a recorded text shows by its colour whether it is page text, shadow
// or highlight.
constexpr std::int32_t kText = 8421376;
constexpr std::int32_t kShadow = 8421504;
constexpr std::int32_t kHighlight = 16777215;

// Shadow, bold and automatic font are switched on with -1 and off with 0; tests change single
// fields of look afterwards, and the renderer sees the change.
ConfigRec Look() {
  ConfigRec c;
  c.Testo = kText;
  c.Ombreggiatura = kShadow;
  c.Selezione = kHighlight;
  c.Sfondo = 0x112233;
  c.Ombra = -1;
  c.Nome = "Arial";
  c.Dimensione = 24;
  c.Grassetto = -1;
  c.AutoFont = -1;
  return c;
}

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() : renderer(canvas, host, look, ui) { canvas.fontSize = 10; }  // 100 twips a char
  ConfigRec look = Look();
  test::RecordingCanvas canvas;
  test::FixedHost host;
  test::ScriptedUi ui;
  WordsRenderer renderer;
};

// Line breaks at the end of a page add neither lines nor length, while an empty line in the middle
// counts.
TEST(SplitPage, LinesAndLength) {
  const PageLines empty = SplitPage("");
  EXPECT_EQ(empty.numeroRighe, 1);
  EXPECT_EQ(empty.righe[0], "");
  EXPECT_EQ(empty.length, 0);

  const PageLines two = SplitPage("a\r\nb\r\n\r\n");
  EXPECT_EQ(two.numeroRighe, 2);
  EXPECT_EQ(two.righe[0], "a");
  EXPECT_EQ(two.righe[1], "b");
  // "a", the two characters of the break and "b" make 4; the trailing breaks are left out.
  EXPECT_EQ(two.length, 4);

  // A fourth line keeps whatever follows it.
  const PageLines five = SplitPage("a\r\nb\r\nc\r\nd\r\ne");
  EXPECT_EQ(five.numeroRighe, 4);
  EXPECT_EQ(five.righe[3], "d\r\ne");
  // Five letters and four breaks of two characters: the text packed into the fourth line still
  // counts in full.
  EXPECT_EQ(five.length, 13);

  // An empty middle line stays a line.
  const PageLines gap = SplitPage("a\r\n\r\nb");
  EXPECT_EQ(gap.numeroRighe, 3);
  EXPECT_EQ(gap.righe[1], "");
}

// A line wider than the area gets a negative start, (1000 - 1600) / 2 = -300, so it is cut equally
// at both ends.
TEST(CentredX, HalvesToEvenAndNegativeWhenTooWide) {
  EXPECT_EQ(CentredX(1000, 400), 300);
  EXPECT_EQ(CentredX(1000, 301), 350);  // 349.5
  EXPECT_EQ(CentredX(1000, 303), 348);  // 348.5
  EXPECT_EQ(CentredX(1000, 1600), -300);
}

// The count runs over the page text with its breaks. Counts 5, 6 and 7 all give "Hello", since 6
// and 7 only cover CR and LF; 8 reaches the "w". Counts below 1 give nothing and those past the
// end give the whole page.
TEST(ColouredPieces, CountsOnThePageHelloWorld) {
  const PageLines page = SplitPage("Hello\r\nworld");
  ASSERT_EQ(page.length, 12);
  struct Case {
    int chars;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {-3, {}},
      {0, {}},
      {1, {"H"}},
      {5, {"Hello"}},
      {6, {"Hello"}},
      {7, {"Hello"}},
      {8, {"Hello", "w"}},
      {12, {"Hello", "world"}},
      {100, {"Hello", "world"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const ColouredPiece& p : ColouredPieces(page, c.chars)) got.push_back(p.text);
    EXPECT_EQ(got, c.want) << c.chars;
  }
}

// Four characters of the first line are "ab" and two blanks, and the blanks are dropped. In the
// second page the count of 6 covers the full line "ab ", which is drawn as it is.
TEST(ColouredPieces, TrailingBlanksOfAPartlyColouredLineAreNotDrawn) {
  const PageLines page = SplitPage("ab  cd\r\nx");
  const auto pieces = ColouredPieces(page, 4);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].text, "ab");
  // A whole line keeps its blanks.
  const PageLines blank = SplitPage("ab \r\nx");
  EXPECT_EQ(ColouredPieces(blank, 6)[0].text, "ab ");
}

TEST_F(RendererTest, EmptyPageClearsAndMakesTheAreaOneLineHigh) {
  canvas.printed.push_back({});  // something drawn before
  renderer.MostraPagina("");
  EXPECT_TRUE(canvas.printed.empty());
  EXPECT_EQ(canvas.backColour, 0x112233);
  EXPECT_EQ(renderer.NumeroRighe(), 1);
  // One line of 200 twips at 10 points, plus the 25 added for each line.
  EXPECT_DOUBLE_EQ(canvas.height, 200 + 25);
}

// "abcd" starts at (9000 - 400) / 2 = 4300, and its shadow lies 30 twips right and below. The
// shadow comes first so the text covers it. Lines are drawn 200 apart although the area reserves
// 225 for each.
TEST_F(RendererTest, PageIsDrawnCentredWithItsShadowFirst) {
  renderer.MostraPagina("abcd\r\nef\r\n\r\n");
  EXPECT_EQ(renderer.NumeroRighe(), 2);
  // Width 9000; "abcd" is 400 wide, "ef" 200; a line is 200 high.
  const std::vector<Printed> want = {
      {4330, 30, kShadow, "abcd"},
      {4300, 0, kText, "abcd"},
      {4430, 230, kShadow, "ef"},
      {4400, 200, kText, "ef"},
  };
  EXPECT_EQ(canvas.printed, want);
  EXPECT_DOUBLE_EQ(canvas.height, 2 * 225);
  // Centred below the toolbar: 420 + (5520 - 420 - 450) / 2.
  EXPECT_DOUBLE_EQ(canvas.top, 2745);
}

// Both pieces start at 4250, the start of their full lines of 500 twips. Centring "w" by its own
// width would move it off the letter it has to cover.
TEST_F(RendererTest, HighlightHasNoShadowOfItsOwn) {
  renderer.MostraPagina("Hello\r\nworld");
  canvas.printed.clear();
  renderer.ColoraTesto(8, kHighlight);
  const std::vector<Printed> want = {{4250, 0, kHighlight, "Hello"}, {4250, 200, kHighlight, "w"}};
  EXPECT_EQ(canvas.printed, want);
}

// Colouring in the text colour redraws normal page text, so it needs its shadow again. "H" starts
// at 4400, the start of the whole "Hi".
TEST_F(RendererTest, HighlightInTheTextColourGetsAShadow) {
  renderer.MostraPagina("Hi");
  canvas.printed.clear();
  renderer.ColoraTesto(1, kText);
  const std::vector<Printed> want = {{4430, 30, kShadow, "H"}, {4400, 0, kText, "H"}};
  EXPECT_EQ(canvas.printed, want);
}

TEST_F(RendererTest, ShadowsOffDrawNoShadow) {
  look.Ombra = 0;
  renderer.MostraPagina("Hello\r\nworld");
  EXPECT_TRUE(canvas.TextsIn(kShadow).empty());
  EXPECT_EQ(canvas.TextsIn(kText), (std::vector<std::string>{"Hello", "world"}));
}

// Highlights are painted over the page, so a clear here would wipe the words. The count of 100
// runs past the end and takes both lines of the second page, none of the first.
TEST_F(RendererTest, HighlightRefersToTheLastPageDrawnAndClearsNothing) {
  renderer.MostraPagina("one");
  renderer.MostraPagina("two\r\nthree");
  const int clears = canvas.clears;
  renderer.ColoraTesto(100, kHighlight);
  EXPECT_EQ(canvas.clears, clears);
  EXPECT_EQ(canvas.TextsIn(kHighlight), (std::vector<std::string>{"two", "three"}));
}

// Centring four lines would give 420 + (600 - 420 - 900) / 2 = 60, which is under the toolbar, so
// the top is held at 420.
TEST_F(RendererTest, AreaNeverRisesAboveTheToolbar) {
  host.inner = 600;  // far too low for four lines
  renderer.ResizeParole(4);
  EXPECT_DOUBLE_EQ(canvas.height, 900);
  EXPECT_DOUBLE_EQ(canvas.top, 420);
  renderer.ResizeParole(0);  // counts as 1
  EXPECT_DOUBLE_EQ(canvas.height, 225);
  EXPECT_DOUBLE_EQ(canvas.top, 420);
}

// The host's height is read at each call, so a resized window takes effect with the next
// ResizeParole.
TEST_F(RendererTest, AreaTopRoundsHalvesToEven) {
  host.inner = 1096;  // 420 + (1096 - 420 - 225) / 2 = 645.5
  renderer.ResizeParole(1);
  EXPECT_DOUBLE_EQ(canvas.top, 646);
  host.inner = 1094;  // 644.5
  renderer.ResizeParole(1);
  EXPECT_DOUBLE_EQ(canvas.top, 644);
}

// The timeline is global and FontAutomatico measures what it holds, so pages left by another test
// would change the size found.
class AutoFontTest : public RendererTest {
 protected:
  void SetUp() override { AzzeraTimeline(); }
  void TearDown() override { AzzeraTimeline(); }
  // Every event gets time 0; the fitting depends on types and texts.
  void Add(std::int16_t type, std::string text) {
    ASSERT_TRUE(InserisciEvento(0, type, std::move(text)).ok());
  }
};

// A page of 500 characters would force a smaller size if it were measured.
TEST_F(AutoFontTest, OffLeavesTheSizeAlone) {
  look.AutoFont = 0;
  canvas.fontSize = 13;
  Add(kEventoPagina, std::string(500, 'x'));
  renderer.FontAutomatico();
  EXPECT_FLOAT_EQ(canvas.fontSize, 13);
  EXPECT_TRUE(ui.shown.empty());
}

// The search starts at 24 + 8 = 32. The digits of a step are not words and are not measured, so
// nothing lowers it.
TEST_F(AutoFontTest, WithoutPagesTheSizeIsDimensionePlusEight) {
  Add(kEventoEvidenzia, "999999");
  renderer.FontAutomatico();
  EXPECT_FLOAT_EQ(canvas.fontSize, 32);
}

// One size must serve the whole song. It falls from 32 to 30 for the first page and to 25 for the
// second, 36 characters at 250 twips being 9000; the short last page does not raise it.
TEST_F(AutoFontTest, ShrinksAtTheWiderPageAndNeverGrowsBack) {
  canvas.width = 9000;
  Add(kEventoPagina, std::string(30, 'x'));                // fits at 30 (9000 / 300)
  Add(kEventoPagina, "short\r\n" + std::string(36, 'x'));  // its widest line fits at 25
  Add(kEventoPagina, "x");
  renderer.FontAutomatico();
  EXPECT_FLOAT_EQ(canvas.fontSize, 25);
  EXPECT_TRUE(ui.shown.empty());
}

// The second page would need 4.5 points, but the search stops at 8 and lets it stay too wide. The
// warning belongs to the call, not to each page, so three pages give one message and a second call
// gives another.
TEST_F(AutoFontTest, TooWideAtEightStaysWideAndWarnsOnce) {
  canvas.width = 9000;
  Add(kEventoPagina, std::string(100, 'x'));  // would need 9
  Add(kEventoPagina, std::string(200, 'x'));  // would need 4.5
  Add(kEventoPagina, std::string(300, 'x'));
  renderer.FontAutomatico();
  EXPECT_FLOAT_EQ(canvas.fontSize, 8);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kAvvisoFontPiccolo);
  EXPECT_EQ(ui.shown[0].style, 64);
  EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke");
  // The next song warns again.
  renderer.FontAutomatico();
  EXPECT_EQ(ui.shown.size(), 2u);
}

// Ten points already count as small, although the page fits exactly: 90 characters at 100 twips
// are 9000.
TEST_F(AutoFontTest, WarnsAtTenPointsAfterThePageThatGotThere) {
  canvas.width = 9000;
  Add(kEventoPagina, std::string(90, 'x'));  // fits at 10
  renderer.FontAutomatico();
  EXPECT_FLOAT_EQ(canvas.fontSize, 10);
  EXPECT_EQ(ui.shown.size(), 1u);
}

// The size asked for keeps falling while the one obtained stays at 20, and the page never fits.
// The search must notice that nothing changed, or it would not end.
TEST_F(AutoFontTest, EndsWhenTheFontEngineCannotGoSmaller) {
  // An engine with only a few sizes: everything below 20 realises as 20.
  canvas.realise = [](float s) { return s < 20 ? 20.0f : s; };
  Add(kEventoPagina, std::string(1000, 'x'));
  renderer.FontAutomatico();
  EXPECT_FLOAT_EQ(canvas.fontSize, 20);
}

// A request for 32 is realised as 32.25, so the next step has to start from the size read back.
// The bounds accept any result that fits and is not needlessly small.
TEST_F(AutoFontTest, MeasuresFromTheRealisedSize) {
  // Sizes realise at quarter points, like whole pixels at 96 DPI.
  canvas.realise = [](float s) {
    return static_cast<float>(static_cast<int>(s * 4.0f / 3.0f + 0.5f) * 0.75f);
  };
  canvas.width = 9000;
  Add(kEventoPagina, std::string(30, 'x'));
  renderer.FontAutomatico();
  EXPECT_LE(canvas.fontSize * 10 * 30, 9000);
  EXPECT_GT(canvas.fontSize, 28);
}

// With automatic size on, a size already fitted to the song must survive a change of look, so 17
// stays. Name, weight and background are applied in both cases.
TEST_F(RendererTest, ApplicaAspettoSetsTheFixedSizeOnlyWhenAutomaticIsOff) {
  canvas.fontSize = 17;
  renderer.ApplicaAspetto();
  EXPECT_FLOAT_EQ(canvas.fontSize, 17);
  EXPECT_EQ(canvas.fontName, "Arial");
  EXPECT_TRUE(canvas.bold);
  EXPECT_EQ(canvas.backColour, 0x112233);
  look.AutoFont = 0;
  look.Grassetto = 0;
  renderer.ApplicaAspetto();
  EXPECT_FLOAT_EQ(canvas.fontSize, 24);
  EXPECT_FALSE(canvas.bold);
}

}  // namespace
}  // namespace zelto
