#pragma once
// The options dialog's preview of the words: the word "Sample" centred in the box, its first
// half in the highlight colour, with an optional shadow. All positions are twips.

#include <cstdint>
#include <string>

#include "store/settings.h"

namespace zelto {

// One text drawn: its position, colour and Windows-1252 text.
struct PrintedText {
  int x = 0;
  int y = 0;
  std::int32_t colour = 0;
  std::string text;
  bool operator==(const PrintedText&) const = default;
};

// What the preview draws on: a box with a background, one font, a drawing position and colour.
// Texts are Windows-1252; drawing keeps the background (text over text shows both).
class PreviewSurface {
 public:
  virtual ~PreviewSurface() = default;
  virtual void SetBackColor(std::int32_t colour) = 0;  // 0x00BBGGRR
  // Fills the box with the background colour and forgets what was drawn.
  virtual void Cls() = 0;
  virtual void SetFont(const std::string& name, float points, bool bold) = 0;
  virtual double TextWidth(const std::string& text) = 0;
  // The width inside the border.
  virtual double ScaleWidth() const = 0;
  virtual void SetCurrentXY(int x, int y) = 0;
  virtual void SetForeColor(std::int32_t colour) = 0;
  virtual void Print(const std::string& text) = 0;
};

inline constexpr const char* kTestoEsempio = "Sample";
inline constexpr int kEsempioY = 200;
inline constexpr int kScartoOmbra = 30;

// The left edge of the word: (interior width - 100 - text width) / 2, halves to even, as a
// 16-bit number (held at its limits).
std::int16_t EsempioX(double scaleWidth, double textWidth);

// Draws `text` at (x, y) in `colour`.
void ScriviTesto(PreviewSurface& box, std::int16_t x, std::int16_t y, std::int32_t colour,
                 const std::string& text);

// Redraws the preview for `config`; `shadow` is whether the shadow switch is checked.
void DisegnaEsempio(PreviewSurface& box, const ConfigRec& config, bool shadow);

}  // namespace zelto
