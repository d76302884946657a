// The start time of a page against the end of the page before it.

#include "converter/elabora_pagina.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

// The gap is at[0] minus previous. From 21 up the page is shown 20 early, and above 100 a blank
// page also goes out 20 after previous, except before a first page. From 2 to 20 the page lands on
// previous + 1, so 120 after 100 gives 101.
struct GapCase {
  const char* name;
  std::int32_t previous;         // FinePaginaPrec
  std::vector<std::int32_t> at;  // the page time, then the steps' times
  std::string lines;             // what the file receives
};

TEST(ElaboraPaginaTest, TheGapMovesThePage) {
  const std::vector<GapCase> cases = {
      {"first page at 150: 20 earlier, no blank page", -1, {150, 150}, "0013001P\r\n00150021\r\n"},
      {"101 after: blank page 20 after, page 20 earlier",
       100,
       {201, 201},
       "0012001\r\n0018101P\r\n00201021\r\n"},
      {"exactly 100 after: 20 earlier, no blank page", 100, {200, 200}, "0018001P\r\n00200021\r\n"},
      {"21 after: 20 earlier, which is a tenth after", 100, {121, 121}, "0010101P\r\n00121021\r\n"},
      {"exactly 20 after: a tenth after", 100, {120, 120}, "0010101P\r\n00120021\r\n"},
      {"2 after: a tenth after", 100, {102, 102, 104}, "0010101P\r\n00102021\r\n00104021\r\n"},
      {"1 after: kept, first step a tenth later",
       100,
       {101, 101, 103},
       "0010101P\r\n00102021\r\n00103021\r\n"},
      {"0 after, next step a tenth later: kept",
       100,
       {100, 100, 101},
       "0010001P\r\n00100021\r\n00101021\r\n"},
      {"first page at 0", -1, {0, 0, 5}, "0000001P\r\n00001021\r\n00005021\r\n"},
      {"times of more than five digits", 99990, {123456, 123456}, "10001001\r\n12343601P\r\n123456021\r\n"},
  };
  for (const GapCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConverterState s;
    // With -1 a page at 0 has a gap of 1 and behaves like 101 after 100: the page keeps its time
    // and the first step moves to 1.
    s.FinePaginaPrec = c.previous;
    s.NumEventi = static_cast<std::int16_t>(c.at.size());
    s.Pagina[1] = {c.at[0], 1, "P"};
    // The page sits in slot 1 and at[1] goes to slot 2, so NumEventi counts the page as well as
    // its steps.
    for (std::size_t i = 1; i < c.at.size(); ++i) s.Pagina[i + 1] = {c.at[i], 2, "1"};
    test::TempDir tmp;
    LocalFileSystem fs;
    ZltOutput out(fs, tmp / "x.zlt");
    ASSERT_TRUE(ElaboraPagina(s, out).ok());
    EXPECT_EQ(out.Content(), c.lines);
    EXPECT_EQ(s.NumEventi, 0);
    // The call empties the page but does not advance the end time it measured the gap from.
    EXPECT_EQ(s.FinePaginaPrec, c.previous);
  }
}

// Five digits of time and two of kind are minimum widths: 100000 takes six digits, and a minus
// sign stands in front of the five.
TEST(ElaboraPaginaTest, NumbersKeepTheirWidthAndSign) {
  EXPECT_EQ(RigaEvento(0, 1, ""), "0000001");
  EXPECT_EQ(RigaEvento(123, 2, "6"), "00123026");
  EXPECT_EQ(RigaEvento(100000, 2, "1"), "100000021");
  EXPECT_EQ(RigaEvento(-5, 1, "a"), "-0000501a");
}

}  // namespace
}  // namespace zelto
