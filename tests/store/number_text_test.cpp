/*
 * Checks in tables how numbers are rounded, read from text and written back. ReadNumber takes
 * whatever number a field starts with and gives 0 if there is none, while the ParseWholeNumber
 * functions and ParseSingle demand that the whole text is a number and otherwise return no value.
 * Halves go to the even neighbour in the rounding and whole-number functions alike.
 */
#include "store/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zelto {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    // The result for -0.5 may be a negative zero, which compares equal to 0.
    double in, out;
  } cases[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},   {3.5, 4},   {-0.5, 0},  {-1.5, -2}, {-2.5, -2},
               {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {12.5, 12}, {13.5, 14}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(RoundToInt, RefusesWhatDoesNotFit) {
  // The range counts after rounding: 2147483647.5 goes up to the even 2147483648 and is refused,
  // while -2147483648.5 goes to the even -2147483648 and fits.
  EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
  EXPECT_EQ(RoundToInt32(-2147483648.5), -2147483648);  // half to even stays in range
  EXPECT_FALSE(RoundToInt32(2147483647.5));
  EXPECT_FALSE(RoundToInt32(INFINITY));
  EXPECT_FALSE(RoundToInt32(NAN));
  EXPECT_EQ(RoundToInt16(32767.49), 32767);
  EXPECT_FALSE(RoundToInt16(32767.5));
  EXPECT_EQ(RoundToInt16(-32768.5), -32768);
  EXPECT_FALSE(RoundToInt16(-32769));
}

TEST(ReadNumber, ReadsTheLeadingNumberOfAField) {
  // Blanks, tabs and line ends are skipped even between digits, so " 1 2 3" is 123. An exponent
  // without digits is ignored, a comma ends the number, and &H and &O start hex and octal, where
  // "&o8" has no valid digit and gives 0.
  const struct {
    std::string field;
    double value;
  } cases[] = {
      {"00103", 103}, {"01", 1},    {"", 0},       {"Hello", 0},   {"12", 12},     {" 1 2 3", 123},
      {"\t7\n", 7},   {"-5", -5},   {"+5", 5},     {"- 5", -5},    {"12abc", 12},  {"1.5", 1.5},
      {".5", 0.5},    {"5.", 5},    {"1e2", 100},  {"1E+2x", 100}, {"25E-1", 2.5}, {"1e", 1},
      {"1e+", 1},     {"&H1F", 31}, {"&hff", 255}, {"&O17", 15},   {"&o8", 0},     {"&H", 0},
      {"&", 0},       {"1,5", 1},   {"--1", 0},    {".", 0},       {"0x10", 0},    {"9E+99", 9e99},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadNumber(c.field), c.value) << '"' << c.field << '"';
  EXPECT_TRUE(std::isinf(ReadNumber("9E999")));
  EXPECT_EQ(ReadNumber("1E-999"), 0);
  EXPECT_EQ(ReadNumber(std::string(400, '9')), INFINITY);
}

TEST(ParseWholeNumber, TheWholeTextMustBeANumber) {
  // Stricter than ReadNumber: "1 2", "12abc" and "&H10" are refused, though blanks at the ends are
  // allowed.
  const struct {
    std::string text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"8421376", 8421376},
      {"-1", -1},
      {" 5 ", 5},
      {"12.5", 12},
      {"13.5", 14},
      {"-2.5", -2},
      {"1e3", 1000},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"-", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483648", -2147483648},
      {"&H10", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber32(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ParseWholeNumber16("-1"), -1);
  EXPECT_EQ(ParseWholeNumber16("32767"), 32767);
  EXPECT_FALSE(ParseWholeNumber16("32768"));
  EXPECT_FALSE(ParseWholeNumber16("yes"));
}

TEST(ParseSingle, UsesTheUsersSeparator) {
  EXPECT_EQ(ParseSingle("24", '.'), 24.0f);
  EXPECT_EQ(ParseSingle("24.5", '.'), 24.5f);
  EXPECT_EQ(ParseSingle("24,5", ','), 24.5f);
  EXPECT_FALSE(ParseSingle("24,5", '.'));
  EXPECT_FALSE(ParseSingle("24.5", ','));
  EXPECT_FALSE(ParseSingle("", '.'));
  // Beyond the largest float, about 3.4e38.
  EXPECT_FALSE(ParseSingle("1e39", '.'));
  EXPECT_EQ(ParseSingle("8.25", '.'), 8.25f);
}

TEST(FormatSingle, ShortestTextThatReadsBack) {
  EXPECT_EQ(FormatSingle(24.0f, '.'), "24");
  EXPECT_EQ(FormatSingle(24.5f, ','), "24,5");
  EXPECT_EQ(FormatSingle(8.25f, '.'), "8.25");
  // None of these has an exact binary form, so equality holds only if the text keeps enough
  // digits.
  for (float v : {0.1f, 13.3f, 99.99f, 1234.5678f}) EXPECT_EQ(ParseSingle(FormatSingle(v, ','), ','), v) << v;
}

}  // namespace
}  // namespace zelto
