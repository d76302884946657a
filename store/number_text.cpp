/*
 * Converts between number texts and numbers, and rounds real numbers to whole ones. ReadNumber and
 * ParseDecimalText share ScanDecimal, which reports how far it read: the lenient reader ignores
 * what follows the number, while the strict one rejects the text unless all of it was used. The
 * whole-number and single-precision parsers build on the strict one and add a range check. Failure
 * is an empty optional, except in ReadNumber, which falls back to 0.
 */
#include "store/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>

namespace zelto {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scans a decimal number at the start of `s`: sign, digits, `separator` and digits, and an
// exponent that is taken only when digits follow it. `end` receives the characters used.
// Nothing when the mantissa has no digit.
std::optional<double> ScanDecimal(std::string_view s, char separator, std::size_t& end) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string mantissa;
  // Counts so that the value is 0.ddd times ten to this power: "12.5" gives 2, "0.05" gives -1. It
  // is needed only when the conversion goes out of range.
  long long magnitude = 0;  // decimal exponent of the leading digit, before the exponent part
  bool seenNonZero = false;
  std::size_t digits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
    mantissa.push_back(s[i]);
    if (s[i] != '0') seenNonZero = true;
    if (seenNonZero) ++magnitude;
  }
  if (i < s.size() && s[i] == separator) {
    ++i;
    // The copy gets a point whatever `separator` is, because from_chars reads no other.
    mantissa.push_back('.');
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) {
      mantissa.push_back(s[i]);
      if (!seenNonZero) {
        if (s[i] != '0')
          seenNonZero = true;
        else
          --magnitude;
      }
    }
  }
  // A lone sign or separator ends here, with `end` left unset.
  if (digits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
    if (j < s.size() && IsDigit(s[j])) {
      // Growth stops once the exponent reaches a million, so a long run of digits cannot overflow
      // it, yet all the digits are consumed.
      for (; j < s.size() && IsDigit(s[j]); ++j)
        if (exponent < 1000000) exponent = exponent * 10 + (s[j] - '0');
      if (expNegative) exponent = -exponent;
      i = j;
    }
  }
  end = i;
  // Without a non-zero digit `magnitude` means nothing, so zero is answered whatever the exponent,
  // keeping its sign.
  if (!seenNonZero) return negative ? -0.0 : 0.0;
  if (mantissa.back() == '.') mantissa.pop_back();
  if (!mantissa.empty() && mantissa.front() == '.') mantissa.insert(mantissa.begin(), '0');
  mantissa += "e" + std::to_string(exponent);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), value);
  (void)ptr;
  // from_chars leaves `value` untouched here, so the size decides: "1e400" has 1 + 400 > 0 and
  // becomes infinity, "1e-400" becomes 0.
  if (ec == std::errc::result_out_of_range)
    value = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -value : value;
}

// Accumulates in a double, so long digit runs do not wrap round. No digits give 0.
double ScanRadix(std::string_view s, int radix) {
  double value = 0;
  for (char c : s) {
    int d = -1;
    if (IsDigit(c))
      d = c - '0';
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    // A digit too large for the radix also ends the number: octal "178" reads as 15.
    if (d < 0 || d >= radix) break;
    value = value * radix + d;
  }
  return value;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::int32_t> RoundToInt32(double x) {
  const double r = RoundHalfEven(x);
  // The range is tested after rounding, since casting a double that does not fit is undefined.
  // Written as a negation, the test also turns away NaN.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(r);
}

std::optional<std::int16_t> RoundToInt16(double x) {
  const double r = RoundHalfEven(x);
  // 32767.4 rounds to 32767 and fits; 32767.5 rounds to 32768 and gives nothing.
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

double ReadNumber(std::string_view field) {
  std::string s;
  s.reserve(field.size());
  // Blanks go before the scan, so "1 2" reads as 12.
  for (char c : field)
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') return ScanRadix(std::string_view(s).substr(2), 16);
    if (s[1] == 'O' || s[1] == 'o') return ScanRadix(std::string_view(s).substr(2), 8);
  }
  std::size_t end = 0;
  return ScanDecimal(s, '.', end).value_or(0.0);
}

std::optional<double> ParseDecimalText(std::string_view text, char separator) {
  text = TrimBlanks(text);
  std::size_t end = 0;
  auto value = ScanDecimal(text, separator, end);
  // "12abc" stops at 2 of 5 characters and is refused.
  if (!value || end != text.size()) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ParseWholeNumber32(std::string_view text) {
  auto value = ParseDecimalText(text, '.');
  return value ? RoundToInt32(*value) : std::nullopt;
}

std::optional<std::int16_t> ParseWholeNumber16(std::string_view text) {
  auto value = ParseDecimalText(text, '.');
  return value ? RoundToInt16(*value) : std::nullopt;
}

std::optional<float> ParseSingle(std::string_view text, char separator) {
  auto value = ParseDecimalText(text, separator);
  // Infinities from the scan are refused here too, before the narrowing cast.
  if (!value || !(std::fabs(*value) <= static_cast<double>(std::numeric_limits<float>::max())))
    return std::nullopt;
  return static_cast<float>(*value);
}

std::string FormatSingle(float value, char separator) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
  // to_chars writes a point in any locale; ParseSingle reads the text back when given the same
  // separator.
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

char UserDecimalSeparator() {
  try {
    // Constructing the locale throws when the environment names one the system lacks.
    const std::locale user("");
    return std::use_facet<std::numpunct<char>>(user).decimal_point();
  } catch (...) {
    return '.';
  }
}

}  // namespace zelto
