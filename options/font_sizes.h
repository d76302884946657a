#pragma once
// The font sizes the options dialog offers: each size a font really takes between 8 and 64
// points, in the text form the settings keep.

#include <functional>
#include <string>
#include <vector>

namespace zelto {

inline constexpr int kDimensioneMinima = 8;
inline constexpr int kDimensioneMassima = 64;

// The size the screen realises for a request of `points` points (of the font being listed).
using FontProbe = std::function<float(float points)>;

// The realised sizes of the requests 8 to 64, each once where it differs from the one before.
std::vector<float> DimensioniRealizzate(const FontProbe& probe);

// The shortest decimal text of a size with at most 7 significant digits and the user's
// separator ("8.25", "9", "24,5").
std::string TestoDimensione(float points, char separator);

}  // namespace zelto
