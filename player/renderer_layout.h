#pragma once
// The arithmetic of the words area: how a page splits into lines, where each line starts so
// that it is centred, which part of the page a highlight count covers, and where the area
// stands in the window. All geometry is in twips.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelto {

inline constexpr int kRigheMassime = 4;              // lines of a page
inline constexpr int kScostamentoOmbra = 30;         // shadow offset, right and down
inline constexpr int kSpazioRiga = 25;               // added to the height of "T" per line of the area
inline constexpr float kFontAutomaticoAggiunta = 8;  // automatic size starts this much larger
inline constexpr float kFontAutomaticoPasso = 1;
inline constexpr float kFontAutomaticoMinimo = 8;   // shrinks only while above this
inline constexpr float kFontAutomaticoAvviso = 10;  // at or below this the user is warned

// A page as it stands on screen: its lines (without line breaks) and their count.
struct PageLines {
  std::array<std::string, kRigheMassime> righe;  // Righe(1..4) at 0..3
  int numeroRighe = 1;                           // 1 to 4
  int length = 0;                                // characters of the page, each line break counting 2
};

// Drops trailing CR LFs, then splits at CR LF into at most four lines; the fourth keeps the
// rest of the text. An empty text gives one empty line.
PageLines SplitPage(std::string text);

// The x of a line of `lineWidth` centred in an area of `areaWidth` (halves to even); negative
// when the line is wider than the area.
int CentredX(double areaWidth, double lineWidth);

// The y of line `index` (0-based) for a line height of `heightOfT` (halves to even).
int LineY(int index, double heightOfT);

// One piece of a highlight: the first characters of a line to draw.
struct ColouredPiece {
  int line = 0;  // 0-based
  std::string text;
};

// What a highlight of the first `chars` characters of the page draws: whole lines while the
// count goes beyond a line and its break, then the counted part of the last line without its
// trailing blanks. Nothing for a count of 0 or less.
std::vector<ColouredPiece> ColouredPieces(const PageLines& page, int chars);

// The shadow goes only under text drawn in the text colour, when shadows are on.
bool WantsShadow(std::int16_t ombra, std::int32_t colour, std::int32_t textColour);

// Height of the words area for `lines` lines (fewer than 1 count as 1).
double WordsAreaHeight(int lines, double heightOfT);
// Top of an area of `areaHeight`: centred in the part of the window below the toolbar (halves
// to even), and never above the toolbar's bottom.
double WordsAreaTop(double areaHeight, double toolbarHeight, double innerHeight);

}  // namespace zelto
