// The converter over the collection of damaged and unusual MIDI files: each ends normally (none
// of them carries an "@K" tag, so none is recognised) or in an opening failure.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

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
    } else {
      EXPECT_FALSE(r.failure) << r.failure->status.message;
      EXPECT_EQ(tmp.Read(base + ".zlt").substr(0, 13), "Sorvalindo1.0");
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
  EXPECT_GT(r.eventLines, 20);
}

}  // namespace
}  // namespace zelto::test
