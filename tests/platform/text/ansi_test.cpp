/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, what becomes of
 * characters that have no byte there, and the comparison that ignores case.
 */
#include "platform/text/ansi.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

TEST(Ansi, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // The counter is an int, because an unsigned char would wrap from 255 to 0 and the loop would
  // never end.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(Ansi, KnownCharacters) {
  EXPECT_EQ(AnsiToUtf8("caf\xE9"), "caf\xC3\xA9");  // é
  EXPECT_EQ(AnsiToUtf8("\x80"), "\xE2\x82\xAC");    // €
  EXPECT_EQ(AnsiToUtf8("\x93hi\x94"), "\xE2\x80\x9Chi\xE2\x80\x9D");
  EXPECT_EQ(Utf8ToAnsi("\xC3\xA8"), "\xE8");  // è
}

TEST(Ansi, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToAnsi("\xE6\x97\xA5"), "?");        // 日
  // Four bytes of one character give one mark.
  EXPECT_EQ(Utf8ToAnsi("\xF0\x9F\x8E\xA4!"), "?!");  // 🎤
  EXPECT_EQ(Utf8ToAnsi("a\xC3"), "a?");              // cut sequence
  EXPECT_EQ(Utf8ToAnsi("\xFF"), "?");
}

TEST(Ansi, CaseInsensitiveComparison) {
  EXPECT_TRUE(AnsiEqualNoCase("Songs", "SONGS"));
  EXPECT_TRUE(AnsiEqualNoCase("\xC9t\xE9", "\xE9T\xC9"));  // Été
  EXPECT_FALSE(AnsiEqualNoCase("a", "b"));
  EXPECT_FALSE(AnsiEqualNoCase("\xD7", "\xF7"));  // × and ÷ are not a letter pair
}

}  // namespace
}  // namespace zelto
