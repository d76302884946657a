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

char RawLower(unsigned char byte) {
  const char c = static_cast<char>(byte);
  return AnsiLower(std::string_view(&c, 1))[0];
}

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
      out.push_back(kRawByte + static_cast<unsigned char>(RawLower(static_cast<unsigned char>(name[i]))));
      ++i;
    } else {
      out.push_back(SimpleCaseFold(cp));
      i += len;
    }
  }
  return out;
}

std::string FoldName(std::string_view name) {
  // Most names are plain ASCII: folded in place, without decoding.
  std::string out(name);
  bool ascii = true;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  }
  if (ascii) return out;
  out.clear();
  for (char32_t c : FoldedCharacters(name)) {
    if (c >= kRawByte) {
      // 0xFF never occurs in UTF-8, so a byte marked by it cannot stand for a character.
      out.push_back('\xFF');
      out.push_back(static_cast<char>(c - kRawByte));
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

bool NameEqualNoCase(std::string_view a, std::string_view b) {
  return FoldedCharacters(a) == FoldedCharacters(b);
}

}  // namespace zelto
