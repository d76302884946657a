/*
 * Checks that names are compared without case both as UTF-8 and as Windows-1252 bytes, and that
 * the folded form of a name agrees with the comparison. One test takes pairs of names through both
 * routes, one holds the fast fold against the fold that decodes every character, and one looks up
 * single code points. The slower fold is the yardstick for the faster, so it is itself checked
 * against the ANSI lower-casing for ASCII.
 */
#include "platform/text/name_fold.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/text/ansi.h"

namespace zelto {
namespace {

TEST(NameFold, PairsThatAreOneNameAndPairsThatAreNot) {
  // Two rows guard the border between the encodings. Lower-casing the Windows-1252 byte C0 gives
  // E0, so C0 A9 80 would become E0 A9 80, which is valid UTF-8 and another name; the two must
  // stay apart. The bytes 61 C3 are not valid UTF-8, so C3 folds as a Windows-1252 letter to E3.
  const struct {
    const char* what;
    std::string a, b;
    bool same;
  } cases[] = {
      {"ASCII", "Song.ZLT", "song.zlt", true},
      {"U umlaut, capital and small",
       "\xC3\x9C"
       "ber",
       "\xC3\xBC"
       "ber",
       true},  // Über, über
      {"U umlaut, all capitals",
       "\xC3\x9C"
       "BER",
       "\xC3\xBC"
       "ber",
       true},  // ÜBER, über
      {"U umlaut is not I grave",
       "\xC3\x9C"
       "ber",
       "\xC3\x8C"
       "ber",
       false},  // Über, Ìber
      {"I grave is not U umlaut, small",
       "\xC3\x8C"
       "ber",
       "\xC3\xBC"
       "ber",
       false},  // Ìber, über
      {"C caron",
       "\xC4\x8C"
       "ajka",
       "\xC4\x8D"
       "ajka",
       true},  // Čajka, čajka
      {"C caron is not C",
       "\xC4\x8D"
       "ajka",
       "cajka", false},
      {"Greek kappa",
       "\xCE\x9A"
       "\xCE\xB1\xCE\xBB\xCE\xAE",
       "\xCE\xBA\xCE\xB1\xCE\xBB\xCE\xAE", true},  // Καλή
      {"Greek kappa is not Latin k", "\xCE\xBA", "k", false},
      {"final sigma folds to sigma", "\xCF\x82", "\xCF\x83", true},  // ς, σ
      {"Cyrillic", "\xD0\x9F\xD0\xB5\xD1\x81\xD0\xBD\xD1\x8F", "\xD0\xBF\xD0\x95\xD0\xA1\xD0\x9D\xD0\xAF",
       true},
      {"sharp s keeps its length",
       "stra\xC3\x9F"
       "e",
       "strasse", false},                                                         // straße
      {"capital sharp s", "\xE1\xBA\x9E", "\xC3\x9F", true},                      // ẞ, ß
      {"outside the first plane", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8", true},  // Deseret
      {"Windows-1252 E acute", "\xC9t\xE9", "\xE9T\xC9", true},                   // Été
      {"Windows-1252 U umlaut",
       "\xDC"
       "ber",
       "\xFC"
       "ber",
       true},                                          // Über
      {"Windows-1252 S caron", "\x8A", "\x9A", true},  // Š, š
      {"Windows-1252 byte is not UTF-8 for the same letter",
       "\xFC"
       "ber",
       "\xC3\xBC"
       "ber",
       false},
      {"Windows-1252 bytes that spell a UTF-8 fold", "\xC0\xA9\x80", "\xE0\xA9\x80", false},
      {"times and divide are no letter pair", "\xD7", "\xF7", false},
      {"a cut sequence keeps its bytes", "a\xC3", "a\xE3", true},
      {"different lengths", "a", "aa", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameEqualNoCase(c.a, c.b), c.same) << c.what;
    // Equal folds must mean equal names and unequal folds unequal names, or a folded name could
    // not serve as a key in place of the comparison.
    EXPECT_EQ(FoldName(c.a) == FoldName(c.b), c.same) << c.what;
  }
}

// FoldName's shortcuts for plain ASCII (a whole name, and the plain letters of any other name)
// answer exactly what decoding every character answers.
TEST(NameFold, ShortcutsFoldAsTheWholeUnicodeFold) {
  // NUL is left out here and has its own row, where the length 9 is given because a plain literal
  // would end at the NUL.
  std::string everyAscii;
  for (int c = 1; c < 0x80; ++c) everyAscii.push_back(static_cast<char>(c));
  const struct {
    const char* what;
    std::string name;
  } cases[] = {
      {"empty", ""},
      {"every ASCII character", everyAscii},
      {"ASCII with a NUL", std::string("Song\0NAME", 9)},
      {"ASCII song name", "Oh Susanna - Stephen FOSTER [1848] {live}.Zlt"},
      {"the characters next to the letters", "@AZ[`az{"},
      {"Windows-1252 after ASCII", "Caf\xC9 SOLE"},
      {"Windows-1252 first", "\xC9t\xC9 D'AMORE"},
      {"Windows-1252 letters that fold", "\x8A\x8C\x8E\x9F\xC0\xD7\xDE\xDF"},
      {"UTF-8 between ASCII",
       "ABC \xC3\x9C"
       "BER XYZ"},
      {"UTF-8 Greek and Cyrillic", "\xCE\x9A\xCE\xB1 \xD0\x9F\xD0\xB5 KA"},
      {"UTF-8 outside the first plane",
       "X\xF0\x90\x90\x80"
       "Y"},
      {"a cut sequence before ASCII",
       "a\xC3"
       "Z"},
      {"a stray continuation byte",
       "A\x80"
       "B"},
      {"an overlong sequence",
       "\xC0\xAF"
       "Q"},
      {"a surrogate",
       "\xED\xA0\x80"
       "S"},
      {"past U+10FFFF", "\xF4\x90\x80\x80T"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldName(c.name), FoldNameUnicode(c.name)) << c.what;
  // Every name of one and of two bytes.
  for (int a = 0; a < 256; ++a) {
    const std::string one(1, static_cast<char>(a));
    ASSERT_EQ(FoldName(one), FoldNameUnicode(one)) << "byte " << a;
    for (int b = 0; b < 256; ++b) {
      // Braces make a string of these two characters; parentheses would read the first as a count.
      const std::string two{static_cast<char>(a), static_cast<char>(b)};
      // An assertion that stops at the first mismatch keeps a broken fold from reporting up to
      // 65536 pairs.
      ASSERT_EQ(FoldName(two), FoldNameUnicode(two)) << "bytes " << a << " " << b;
    }
  }
  // The whole fold itself: ASCII letters lose their case, other ASCII stays.
  EXPECT_EQ(FoldNameUnicode(everyAscii), AnsiLower(everyAscii));
}

// Simple folding gives one code point for one, so capital sharp s U+1E9E becomes U+00DF and not
// two letters, and U+0130, whose full folding needs two, stays as it is.
TEST(NameFold, SimpleFoldingOfSingleCharacters) {
  const struct {
    char32_t from, to;
  } cases[] = {
      {U'A', U'a'},     {U'z', U'z'},     {0x00B5, 0x03BC},   {0x00C0, 0x00E0},   {0x00D7, 0x00D7},
      {0x0100, 0x0101}, {0x0101, 0x0101}, {0x0130, 0x0130},   {0x0178, 0x00FF},   {0x1E9E, 0x00DF},
      {0x2C00, 0x2C30}, {0xFF21, 0xFF41}, {0x10400, 0x10428}, {0x1E900, 0x1E922}, {0x10FFFF, 0x10FFFF},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SimpleCaseFold(c.from), c.to) << std::hex << static_cast<std::uint32_t>(c.from);
}

}  // namespace
}  // namespace zelto
