#pragma once
// File names, and the index keys made from them, are the system's bytes: UTF-8 on this system,
// Windows-1252 in names and keys written on Windows. Two names are the same name without
// regard to letter case when their folded forms are equal. A valid UTF-8 sequence folds with
// the Unicode simple case folding ("Über", "über" and "ÜBER" are one name, "Ìber" another); a
// byte that is not part of one folds as the Windows-1252 letter it stands for.

#include <string>
#include <string_view>

namespace zelto {

// The Unicode simple case folding of one character (itself when it has none).
char32_t SimpleCaseFold(char32_t cp);

// The folded characters of a name, one element per character: a valid UTF-8 sequence gives
// its folded code point, any other byte kRawByte plus its Windows-1252 lower-case byte, so it
// can never equal a character that UTF-8 encodes.
inline constexpr char32_t kRawByte = 0x110000;
std::u32string FoldedCharacters(std::string_view name);

// The folded form as bytes, for keys of maps: equal exactly when the names are one name.
// Plain ASCII characters take a shortcut; the result is that of FoldNameUnicode.
std::string FoldName(std::string_view name);
// The same into `out`, whose memory is reused: a lookup by a folded name allocates nothing.
void FoldNameInto(std::string_view name, std::string& out);
// The same, every character decoded and folded by the table.
std::string FoldNameUnicode(std::string_view name);

bool NameEqualNoCase(std::string_view a, std::string_view b);

}  // namespace zelto
