#include "platform/widgets/font_probe.h"

#include <fontconfig/fontconfig.h>

#include <QString>
#include <memory>

#include "platform/core/rounding.h"

namespace zelto {
namespace {
constexpr double kPointsPerInch = 72.0;
}

int RealisedPixelSize(float points, double dpi) {
  const double pixels = RoundHalfEven(static_cast<double>(points) * dpi / kPointsPerInch);
  return pixels < 1 ? 1 : static_cast<int>(pixels);
}

float RealisedPointSize(float points, double dpi) {
  return static_cast<float>(RealisedPixelSize(points, dpi) * kPointsPerInch / dpi);
}

QFont RealisedFont(const std::string& family, float points, bool bold, double dpi) {
  QFont font(QString::fromUtf8(family));
  font.setPixelSize(RealisedPixelSize(points, dpi));
  font.setBold(bold);
  return font;
}

namespace {

struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

}  // namespace

// The configuration binds the stand-ins it names for a family strongly, right after the name
// asked for; the general fallbacks it adds for every name are bound weakly. The family of the
// font it matches is a stand-in when it is one of the strongly bound names other than `family`.
bool DrawnThroughStandIn(const std::string& family) {
  Pattern asked(FcPatternCreate());
  if (!asked || family.empty()) return false;
  FcPatternAddString(asked.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!FcConfigSubstitute(nullptr, asked.get(), FcMatchPattern)) return false;
  FcDefaultSubstitute(asked.get());
  FcResult result = FcResultNoMatch;
  const Pattern matched(FcFontMatch(nullptr, asked.get(), &result));
  FcChar8* drawn = nullptr;
  if (!matched || FcPatternGetString(matched.get(), FC_FAMILY, 0, &drawn) != FcResultMatch) return false;
  if (FcStrCmpIgnoreCase(drawn, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return false;
  FcValue value;
  FcValueBinding binding = FcValueBindingWeak;
  for (int i = 0; FcPatternGetWithBinding(asked.get(), FC_FAMILY, i, &value, &binding) == FcResultMatch;
       ++i) {
    if (binding == FcValueBindingWeak || value.type != FcTypeString) continue;
    if (FcStrCmpIgnoreCase(value.u.s, drawn) == 0) return true;
  }
  return false;
}

}  // namespace zelto
