#include "platform/text/name_fold.h"

#include <algorithm>

#include "platform/text/ansi.h"
#include "platform/text/case_folding_table.h"

namespace zelto {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The character that starts at `at`, and its length; 0 when the bytes there are no valid
// UTF-8 (a stray continuation byte, a cut, overlong or surrogate sequence, past U+10FFFF).
std::size_t DecodeUtf8(std::string_view s, std::size_t at, char32_t& cp) {
  const auto b = static_cast<unsigned char>(s[at]);
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  std::size_t len;
  char32_t min;
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2, min = 0x80, cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3, min = 0x800, cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4, min = 0x10000, cp = b & 0x07;
  } else {
    return 0;
  }
  if (at + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[at + k]);
    if (!IsContinuation(c)) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Appends the folded form of the character that starts at `at`; answers its length in bytes.
std::size_t FoldCharacterInto(std::string& out, std::string_view name, std::size_t at) {
  char32_t cp = 0;
  const std::size_t len = DecodeUtf8(name, at, cp);
  if (len == 0) {
    // 0xFF never occurs in UTF-8, so a byte marked by it cannot stand for a character.
    out.push_back('\xFF');
    out.push_back(AnsiLowerChar(name[at]));
    return 1;
  }
  AppendUtf8(out, SimpleCaseFold(cp));
  return len;
}

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

char32_t SimpleCaseFold(char32_t cp) {
  if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
  const CaseFoldRun* end = kCaseFoldRuns + kCaseFoldRunCount;
  const CaseFoldRun* run =
      std::upper_bound(kCaseFoldRuns, end, cp, [](char32_t c, const CaseFoldRun& r) { return c < r.first; });
  if (run == kCaseFoldRuns) return cp;
  --run;
  const char32_t steps = (cp - run->first) / run->stride;
  if (steps >= run->count || (cp - run->first) % run->stride != 0) return cp;
  return static_cast<char32_t>(static_cast<std::int64_t>(cp) + run->offset);
}

std::u32string FoldedCharacters(std::string_view name) {
  std::u32string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    char32_t cp = 0;
    const std::size_t len = DecodeUtf8(name, i, cp);
    if (len == 0) {
      out.push_back(kRawByte + static_cast<unsigned char>(AnsiLowerChar(name[i])));
      ++i;
    } else {
      out.push_back(SimpleCaseFold(cp));
      i += len;
    }
  }
  return out;
}

std::string FoldNameUnicode(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 4);
  for (std::size_t i = 0; i < name.size();) i += FoldCharacterInto(out, name, i);
  return out;
}

void FoldNameInto(std::string_view name, std::string& out) {
  std::size_t i = 0;
  while (i < name.size() && static_cast<unsigned char>(name[i]) < 0x80) ++i;
  if (i == name.size()) {
    // Most names are plain ASCII: folded in place, without decoding.
    out.assign(name);
    for (char& c : out)
      if (IsAsciiUpper(c)) c = static_cast<char>(c + 32);
    return;
  }
  // Any other name is decoded, its plain letters still folded one by one. No character grows
  // to more than twice its bytes (a byte that is no UTF-8 takes two), so the folded form is
  // written straight into room made for that.
  out.resize(2 * name.size());
  char* const begin = out.data();
  char* at = begin;
  for (i = 0; i < name.size();) {
    const char c = name[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      *at++ = IsAsciiUpper(c) ? static_cast<char>(c + 32) : c;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = DecodeUtf8(name, i, cp);
    if (len == 0) {
      *at++ = '\xFF';
      *at++ = AnsiLowerChar(c);
      ++i;
    } else {
      at = EncodeUtf8(SimpleCaseFold(cp), at);
      i += len;
    }
  }
  out.resize(static_cast<std::size_t>(at - begin));
}

std::string FoldName(std::string_view name) {
  std::string out;
  FoldNameInto(name, out);
  return out;
}

bool NameEqualNoCase(std::string_view a, std::string_view b) {
  return FoldedCharacters(a) == FoldedCharacters(b);
}

}  // namespace zelto
