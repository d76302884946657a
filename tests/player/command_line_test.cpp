/*
 * Checks the two steps that turn a received command line into a song path without quotes or
 * extension.
 */
#include "player/command_line.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

TEST(CommandLine, QuotesApostrophesAndExtension) {
  struct Case {
    const char* received;
    const char* path;
  };
  const Case cases[] = {
      {"", ""},
      {"\"", ""},
      {"\"/songs/Hello.zlt\"", "/songs/Hello"},
      {"/songs/Hello.mid", "/songs/Hello"},
      {"'/songs/Hello'", "/songs/Hello"},
      {"'/songs/Hello.zlt'", "/songs/Hello"},
      {"/songs/Hello.ZLT", "/songs/Hello.ZLT"},  // only lower case is taken off
      {"/songs/Hello.MID", "/songs/Hello.MID"},
      {"/songs/Hello.kar", "/songs/Hello.kar"},
      {"/songs/My Song", "/songs/My Song"},
      {"\"/songs/a b\"", "/songs/a b"},
      {"\"abc", "ab"},  // the last character goes whatever it is
      {"'", ""},
      {"/songs/x.zlt.mid", "/songs/x.zlt"},
  };
  for (const Case& c : cases) {
    const std::string stripped = TogliVirgolette(c.received);
    // An empty result skips the second step. Otherwise apostrophes go before the extension, so
    // '/songs/Hello.zlt' loses both, and just one extension is removed: x.zlt.mid keeps .zlt.
    const std::string path = stripped.empty() ? stripped : TogliApostrofiEdEstensione(stripped);
    EXPECT_EQ(path, c.path) << c.received;
  }
}

}  // namespace
}  // namespace zelto
