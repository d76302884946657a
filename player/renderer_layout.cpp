/*
 * Does the sums for the words area without drawing or keeping state. SplitPage cuts a page into
 * lines and records its length, and ColouredPieces walks those lines to turn a character count
 * into pieces to draw. Both count a line break as 2 characters, so a count equal to the page
 * length reaches the end of the last line.
 */
#include "player/renderer_layout.h"

#include "store/number_text.h"
#include "store/zlt_format.h"

namespace zelto {
PageLines SplitPage(std::string text) {
  while (text.size() >= 2 && text.ends_with(kFineRiga)) text.resize(text.size() - 2);
  PageLines page;
  page.length = static_cast<int>(text.size());
  for (int i = 0; i < kRigheMassime; ++i) {
    const std::size_t brk = text.find(kFineRiga);
    // The fourth line takes the remaining text as it is, further breaks included.
    if (brk == std::string::npos || i == kRigheMassime - 1) {
      page.righe[i] = text;
      page.numeroRighe = i + 1;
      break;
    }
    page.righe[i] = text.substr(0, brk);
    text.erase(0, brk + kFineRiga.size());
  }
  return page;
}

int CentredX(double areaWidth, double lineWidth) {
  return static_cast<int>(RoundHalfEven((areaWidth - lineWidth) / 2));
}

int LineY(int index, double heightOfT) { return static_cast<int>(RoundHalfEven(index * heightOfT)); }

std::vector<ColouredPiece> ColouredPieces(const PageLines& page, int chars) {
  std::vector<ColouredPiece> pieces;
  if (chars <= 0) return pieces;
  for (int i = 0; chars > 0 && i < page.numeroRighe; ++i) {
    const std::string& riga = page.righe[i];
    const int len = static_cast<int>(riga.size());
    // For "ab" over "cd", 5 gives "ab" and then "c", while 4 stops at "ab" because the count must
    // pass the break.
    if (chars > len + 2) {
      pieces.push_back({i, riga});
      chars -= len + 2;
      continue;
    }
    std::string part = riga.substr(0, static_cast<std::size_t>(chars));
    while (!part.empty() && part.back() == ' ') part.pop_back();
    pieces.push_back({i, part});
    break;
  }
  return pieces;
}

bool WantsShadow(std::int16_t ombra, std::int32_t colour, std::int32_t textColour) {
  return ombra != 0 && colour == textColour;
}

double WordsAreaHeight(int lines, double heightOfT) {
  return (heightOfT + kSpazioRiga) * (lines < 1 ? 1 : lines);
}

double WordsAreaTop(double areaHeight, double toolbarHeight, double innerHeight) {
  double top = RoundHalfEven(toolbarHeight + (innerHeight - toolbarHeight - areaHeight) / 2);
  // An area too tall for the free space would start under the toolbar: 600 + (5000 - 600 - 5000) /
  // 2 is 300, so 600 is used.
  if (toolbarHeight > top) top = RoundHalfEven(toolbarHeight);
  return top;
}

}  // namespace zelto
