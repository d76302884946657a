#pragma once
// Numbers in texts: the lenient reading of a field of a song file, the strict reading of a
// stored setting, the rounding rule that turns a real number into a whole one, and the text
// form of a single-precision setting.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/rounding.h"

namespace zelto {

// The whole number nearest to `x` (halves to even) when it fits the type.
std::optional<std::int32_t> RoundToInt32(double x);
std::optional<std::int16_t> RoundToInt16(double x);

// Reads the number at the start of `field` the lenient way song files are read: blanks, tabs
// and line feeds anywhere in the field are passed over; then an optional sign, digits, a point
// with further digits and an exponent (E, optional sign, digits), or "&H" with hexadecimal
// digits or "&O" with octal digits. Reading stops at the first character that cannot continue
// the number; a field without a number reads as 0. Too large a number reads as an infinity.
double ReadNumber(std::string_view field);

// Reads a whole text as a decimal number: blanks around it are allowed, the rest must be an
// optional sign, digits with an optional fraction after `separator` and an optional exponent.
// Empty texts and texts with anything else give nothing.
std::optional<double> ParseDecimalText(std::string_view text, char separator);

// A whole stored text as a whole number (point as separator, halves to even), when it fits.
std::optional<std::int32_t> ParseWholeNumber32(std::string_view text);
std::optional<std::int16_t> ParseWholeNumber16(std::string_view text);

// A whole stored text as a single-precision number with the user's separator, when it fits.
std::optional<float> ParseSingle(std::string_view text, char separator);

// The shortest text that reads back as `value`, with `separator` before the fraction ("24",
// "24,5").
std::string FormatSingle(float value, char separator);

// The decimal separator of the user's locale ('.' when the locale gives none).
char UserDecimalSeparator();

}  // namespace zelto
