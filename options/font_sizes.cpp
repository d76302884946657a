// The font sizes of the options dialog.
#include "options/font_sizes.h"

#include <charconv>

#include "store/number_text.h"

namespace zelto {

std::vector<float> DimensioniRealizzate(const FontProbe& probe) {
  std::vector<float> sizes;
  float last = 0;
  for (int s = kDimensioneMinima; s <= kDimensioneMassima; ++s) {
    const float r = probe(static_cast<float>(s));
    if (r == last) continue;
    sizes.push_back(r);
    last = r;
  }
  return sizes;
}

std::string TestoDimensione(float points, char separator) {
  // The shortest text that reads back as the size, unless that takes more than 7 digits.
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, points, std::chars_format::general, 7);
  std::string seven = ec == std::errc() ? std::string(buf, end) : std::string("0");
  for (char& c : seven)
    if (c == '.') c = separator;
  const auto back = ParseSingle(seven, separator);
  return back && *back == points ? FormatSingle(points, separator) : seven;
}

}  // namespace zelto
