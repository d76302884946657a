// The preview of the words in the options dialog.
#include "options/preview.h"

#include <algorithm>
#include <limits>

#include "platform/core/rounding.h"

namespace zelto {

// Paints the sample word in layers: DisegnaEsempio clears the box, measures the word, takes its
// left edge from EsempioX and sends each layer through ScriviTesto. The font is set before
// measuring, since the width depends on it.
std::int16_t EsempioX(double scaleWidth, double textWidth) {
  const double x = RoundHalfEven((scaleWidth - 100 - textWidth) / 2);
  constexpr double kLow = std::numeric_limits<std::int16_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int16_t>::max();
  // Clamped before the cast, because converting an out-of-range double to a 16-bit integer is
  // undefined.
  return static_cast<std::int16_t>(std::clamp(x, kLow, kHigh));
}

void ScriviTesto(PreviewSurface& box, std::int16_t x, std::int16_t y, std::int32_t colour,
                 const std::string& text) {
  box.SetCurrentXY(x, y);
  box.SetForeColor(colour);
  box.Print(text);
}

void DisegnaEsempio(PreviewSurface& box, const ConfigRec& config, bool shadow) {
  box.SetBackColor(config.Sfondo);
  box.Cls();
  box.SetFont(config.Nome, config.Dimensione, config.Grassetto != 0);
  const std::string word = kTestoEsempio;
  const std::int16_t x = EsempioX(box.ScaleWidth(), box.TextWidth(word));
  const std::int16_t y = kEsempioY;
  if (shadow) {
    ScriviTesto(box, static_cast<std::int16_t>(x + kScartoOmbra), static_cast<std::int16_t>(y + kScartoOmbra),
                config.Ombreggiatura, word);
  }
  ScriviTesto(box, x, y, config.Testo, word);
  // Starts at the same x, so "Sam" lands on the word's first three letters; it must come last to
  // show over the Testo colour.
  ScriviTesto(box, x, y, config.Selezione, word.substr(0, word.size() / 2));
}

}  // namespace zelto
