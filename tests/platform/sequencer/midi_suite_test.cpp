// Every file of the damaged and unusual MIDI suite either opens and plays to its end, or is
// refused with a number and a description.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/platform/sequencer/sequencer_fixture.h"

namespace zelto::test {
namespace {

using MidiSuiteTest = SequencerTest;

TEST_F(MidiSuiteTest, EveryFileOpensAndPlaysOrIsRefused) {
  const char* suite = std::getenv("ZELTO_MIDI_SUITE");
  if (!suite || !std::filesystem::is_directory(suite)) GTEST_SKIP() << "no MIDI suite";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(suite)) {
    if (entry.path().extension() != ".mid") continue;
    ++files;
    SCOPED_TRACE(entry.path().filename().string());
    control_->setFileName(entry.path().string());
    Status s = control_->setCommand("Open");
    if (!s.ok()) {
      EXPECT_NE(s.code, 0);
      EXPECT_FALSE(s.message.empty());
      EXPECT_EQ(control_->Mode(), kMciModeNotReady);
      continue;
    }
    ASSERT_GE(control_->Length(), 0);
    control_->setCommand("Play");
    // Frames are milliseconds: the whole length, in blocks, then one more block.
    output_->Render(control_->Length() + 1000, 4096);
    EXPECT_EQ(control_->Mode(), kMciModeStop);
    EXPECT_EQ(control_->Position(), control_->Length());
    EXPECT_EQ(Notifications(), std::vector<int>{kMciNotifySuccessful});
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace zelto::test
