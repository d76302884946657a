#include "platform/widgets/font_probe.h"

#include "platform/core/rounding.h"

#include <QString>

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

}  // namespace zelto
