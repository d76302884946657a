// A sound device that goes away while the control runs: the control goes on in the same mode
// and position on the silent clock and says so once.
#include <gtest/gtest.h>

#include "tests/platform/sequencer/sequencer_fixture.h"
#include "tests/support/smf_writer.h"

namespace zelto::test {
namespace {

// A manual output whose device can be pulled out.
class LosableOutput : public ManualOutput {
 public:
  LosableOutput() : ManualOutput(1000, 0) {}
  std::string LostReason() const override { return lost; }
  std::string lost;
};

struct Case {
  const char* what;
  const char* before;  // the command that sets the mode before the loss
  std::int32_t mode;
};

TEST(DeviceLossTest, TheControlGoesOnOnTheSilentClockInTheSameModeAndSaysSoOnce) {
  const Case cases[] = {
      {"playing", "Play", kMciModePlay},
      {"paused", "Pause", kMciModePause},
      {"stopped", "Seek", kMciModeStop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    SmfTrackWriter t;
    t.Tempo(500000).At(100).NoteOn(0, 60, 100).At(20000).End();
    dir.Write("song.mid", SmfBytes(0, 500, {t}));
    auto output = std::make_unique<LosableOutput>();
    LosableOutput* out = output.get();
    SequencerBackend backend;
    backend.synth = std::make_unique<RecordingSynth>();
    backend.output = std::move(output);
    LocalFileSystem fs;
    MMControl control(fs, std::move(backend));
    int lost = 0;
    std::vector<int> done;
    QObject::connect(&control, &MMControl::DeviceLost, [&] { ++lost; });
    QObject::connect(&control, &MMControl::Done, [&](int code) { done.push_back(code); });
    control.setFileName(dir / "song.mid");
    ASSERT_TRUE(control.setCommand("Open").ok());
    ASSERT_TRUE(control.setCommand("Play").ok());
    out->Render(700);
    control.setTo(700);
    if (std::string(c.before) != "Play") {
      ASSERT_TRUE(control.setCommand(c.before).ok());
    }
    QCoreApplication::processEvents();
    done.clear();

    out->lost = "the sound server went away";
    EXPECT_EQ(control.Mode(), c.mode) << "the mode outlives the device";
    const std::int32_t position = control.Position();
    EXPECT_GE(position, 700);
    EXPECT_LT(position, 20000);
    EXPECT_NE(control.audioWarning().find("the sound server went away"), std::string::npos);
    EXPECT_NE(control.audioWarning().find("will not be heard"), std::string::npos);
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      (void)control.Position();
    }
    EXPECT_EQ(lost, 1) << "told once";
    EXPECT_TRUE(done.empty()) << "the loss ends no play";
    EXPECT_EQ(control.Length(), 20000);

    // The commands work on the silent clock.
    ASSERT_TRUE(control.setCommand("Play").ok());
    EXPECT_EQ(control.Mode(), kMciModePlay);
    EXPECT_GE(control.Position(), position);
    ASSERT_TRUE(control.setCommand("Pause").ok());
    EXPECT_EQ(control.Mode(), kMciModePause);
    control.setTo(19000);
    ASSERT_TRUE(control.setCommand("Seek").ok());
    EXPECT_EQ(control.Position(), 19000);
    ASSERT_TRUE(control.setCommand("Close").ok());
    EXPECT_EQ(control.Mode(), kMciModeNotReady);
  }
}

}  // namespace
}  // namespace zelto::test
