// The converter over the collection of damaged and unusual MIDI files: each ends normally (none
// of them carries an "@K" tag, so none is recognised) with what it holds of words written, or
// in an opening failure.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/converter/conversion_fixture.h"

namespace zelto::test {
namespace {

using MidiSuiteConversionTest = ConversionTest;

TEST_F(MidiSuiteConversionTest, EveryFileEndsNormallyOrFailsToOpen) {
  const char* dir = std::getenv("ZELTO_MIDI_SUITE");
  ASSERT_NE(dir, nullptr) << "ZELTO_MIDI_SUITE is not set";
  const std::set<std::string> failToOpen = {"test-empty-file.mid", "test-not-a-midi-file.mid"};
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".mid") continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++files;
    const std::string base = name.substr(0, name.size() - 4);
    failures.clear();
    const ConversionOutcome r = converter.Converti(entry.path().string(), tmp.path(), base, Handler());
    EXPECT_FALSE(r.recognised);
    if (failToOpen.count(name)) {
      ASSERT_TRUE(r.failure);
      EXPECT_EQ(r.failure->kind, FailureClass::kOpening);
      EXPECT_EQ(r.failure->status.code, kErrInvalidData);
      EXPECT_FALSE(tmp.Exists(base + ".zlt"));
    } else if (name != "test-karaoke-kar.mid") {
      // None of them starts a page: the file holds its first line and nothing else.
      EXPECT_FALSE(r.failure) << r.failure->status.message;
      EXPECT_EQ(tmp.Read(base + ".zlt"),
                "Sorvalindo1.0 - converted from a MIDI karaoke file by Zelto Player\r\n");
      EXPECT_EQ(r.eventLines, 0);
    }
    EXPECT_FALSE(reader.IsOpen());
  }
  EXPECT_EQ(files, 37);
}

TEST_F(MidiSuiteConversionTest, TheKaraokeFileWithoutItsTagStillGivesItsWords) {
  const char* dir = std::getenv("ZELTO_MIDI_SUITE");
  ASSERT_NE(dir, nullptr);
  const ConversionOutcome r =
      converter.Converti(std::string(dir) + "/test-karaoke-kar.mid", tmp.path(), "mary", Handler());
  EXPECT_FALSE(r.recognised);
  EXPECT_FALSE(r.failure);
  const std::vector<std::string> body = Body("mary.zlt");
  ASSERT_FALSE(body.empty());
  EXPECT_EQ(body[0], "*TIMary Was A Little Lame");
  // Two pages of the song's words, each followed by its highlight steps, which grow to the
  // whole page at times that never go back.
  const std::vector<std::string> pages = {"Mary was a little lame,$ELittle lame,$ELittle lame,",
                                          "Mary was a little lame,$EA little lame was she!"};
  std::vector<std::string> seen;
  std::size_t lastCount = 0, pageLength = 0;
  int lastTime = -1, events = 0;
  for (std::size_t i = 1; i < body.size(); ++i) {
    const std::string& line = body[i];
    ASSERT_GE(line.size(), 7u) << line;
    ++events;
    const int time = std::stoi(line.substr(0, 5));
    EXPECT_GE(time, lastTime) << line;
    lastTime = time;
    if (line.substr(5, 2) == "01") {
      if (!seen.empty()) {
        EXPECT_EQ(lastCount, pageLength) << "the steps of a page end at its length";
      }
      seen.push_back(line.substr(7));
      pageLength = seen.back().size();
      lastCount = 0;
    } else {
      ASSERT_EQ(line.substr(5, 2), "02") << line;
      const std::size_t count = std::stoul(line.substr(7));
      EXPECT_GT(count, lastCount) << line;
      EXPECT_LE(count, pageLength) << line;
      lastCount = count;
    }
  }
  EXPECT_EQ(lastCount, pageLength);
  EXPECT_EQ(seen, pages);
  EXPECT_EQ(events, 28);
  EXPECT_EQ(r.eventLines, 28);
}

}  // namespace
}  // namespace zelto::test
