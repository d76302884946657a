#pragma once
// The texts of song files, the index, the registry and the labels are Windows-1252 bytes kept
// in std::string. They become Unicode (UTF-8) only where they meet the screen, and what the
// user types goes back to Windows-1252, with "?" for a character the code page lacks.

#include <string>
#include <string_view>

namespace zelto {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined map to the C1
// control of the same number, so every byte string survives a round trip.
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 to Windows-1252; a character outside the code page, or a malformed sequence, becomes "?".
std::string Utf8ToAnsi(std::string_view utf8);

// Appends the UTF-8 form of one code point (up to U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);
// Writes it (one to four bytes) at `out`; answers the end of what was written.
char* EncodeUtf8(char32_t cp, char* out);

// One Windows-1252 byte as a Unicode code point.
char32_t AnsiToCodePoint(unsigned char byte);

// Lower-case form of a Windows-1252 text for comparisons without regard to letter case.
std::string AnsiLower(std::string_view ansi);
// The same for one byte.
char AnsiLowerChar(char ansi);

// Letter-case-insensitive equality of two Windows-1252 texts.
bool AnsiEqualNoCase(std::string_view a, std::string_view b);

}  // namespace zelto
