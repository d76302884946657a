#include <QColor>
#include <QImage>
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/widgets/twips.h"
#include "player/gui/words_view.h"

namespace zelto {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;

// Lit pixels of `image` in the rows [top, bottom) and the columns [left, right).
int LitPixels(const QImage& image, int left, int right, int top, int bottom) {
  int lit = 0;
  for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
    for (int x = std::max(0, left); x < std::min(right, image.width()); ++x)
      lit += image.pixelColor(x, y) != QColor(Qt::black);
  return lit;
}

// The fourth line of a page of five or more lines holds the rest of the page with its line
// breaks: what follows a break is drawn on the next line from the left edge, not run on.
TEST(WordsViewTest, ALineBreakInADrawnTextStartsANewLineAtTheLeftEdge) {
  WordsView view;
  view.resize(600, 200);
  view.SetFontName("Liberation Sans");
  view.SetFontSize(12);
  view.SetBackColor(0);
  const int lineHeight = TwipsToPixelsY(view.TextHeight("T"));
  const int startX = TwipsToPixelsX(3000);
  view.SetForeColor(kWhite);
  view.SetCurrentXY(3000, 0);
  view.Print("ab\r\ncd");
  const QImage& image = view.Image();
  EXPECT_EQ(LitPixels(image, 0, startX, 0, lineHeight), 0);  // the first line starts at x
  EXPECT_GT(LitPixels(image, startX, image.width(), 0, lineHeight), 0);
  EXPECT_GT(LitPixels(image, 0, startX, lineHeight, 2 * lineHeight), 0);  // "cd" below, at the left
  EXPECT_EQ(LitPixels(image, startX, image.width(), lineHeight, 2 * lineHeight), 0);
  ASSERT_EQ(view.Drawn().size(), 1u);
  EXPECT_EQ(view.Drawn()[0].text, "ab\r\ncd");
}

}  // namespace
}  // namespace zelto
