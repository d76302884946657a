/*
 * Packs and unpacks colours by shifts and masks, on unsigned values so that no sign bit is dragged
 * along.
 */
#include "platform/widgets/rgb_colour.h"

namespace zelto {

// The top byte is ignored: 0x00FF8000 gives red 0, green 128, blue 255.
QColor ColourFromRgbValue(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

// Alpha is not kept.
std::int32_t RgbValueFromColour(const QColor& colour) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red()) |
                                   (static_cast<std::uint32_t>(colour.green()) << 8) |
                                   (static_cast<std::uint32_t>(colour.blue()) << 16));
}

}  // namespace zelto
