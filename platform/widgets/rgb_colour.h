#pragma once
// Colours as the settings keep them: 32-bit values 0x00BBGGRR, red in the low byte.

#include <QColor>
#include <cstdint>

namespace zelto {

QColor ColourFromRgbValue(std::int32_t value);
std::int32_t RgbValueFromColour(const QColor& colour);

}  // namespace zelto
