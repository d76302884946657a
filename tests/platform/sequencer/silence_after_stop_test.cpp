// A play cut short fades out at once and then costs nothing: the synthesizer is not called
// again until the next play. After the end of the music the last notes ring on until the
// synthesizer is quiet. On a manual output at 1000 frames a second (a frame is a millisecond).
#include <gtest/gtest.h>

#include "tests/platform/sequencer/sequencer_fixture.h"

namespace zelto::test {
namespace {

using SilenceAfterStopTest = SequencerTest;

TEST_F(SilenceAfterStopTest, APlayCutShortFadesOutInTenMillisecondsAndThenRendersNothing) {
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  synth_->level = 1.0f;
  synth_->quiet = false;  // a synthesizer whose notes would ring on
  for (const char* command : {"Pause", "Seek", "Prev", "Close"}) {
    SCOPED_TRACE(command);
    if (control_->Mode() == kMciModeNotReady) {
      ASSERT_TRUE(control_->setCommand("Open").ok());
    }
    control_->setTo(300);
    ASSERT_TRUE(control_->setCommand("Play").ok());
    output_->Render(500);
    ASSERT_TRUE(control_->setCommand(command).ok());
    const std::int64_t before = synth_->frames;
    const std::size_t heard = output_->Left().size();
    output_->SetKeepSamples(true);
    output_->Render(1000);
    output_->SetKeepSamples(false);
    EXPECT_EQ(synth_->frames - before, 10) << "only the fade is rendered";
    const std::vector<float>& left = output_->Left();
    ASSERT_EQ(left.size(), heard + 1000);
    EXPECT_FLOAT_EQ(left[heard], 1.0f) << "the fade starts at the level of the music";
    for (std::size_t i = heard + 1; i < heard + 10; ++i) EXPECT_LT(left[i], left[i - 1]) << i - heard;
    for (std::size_t i = heard + 10; i < left.size(); ++i) ASSERT_EQ(left[i], 0.0f) << i - heard;
  }
}

TEST_F(SilenceAfterStopTest, AfterTheEndTheLastNotesRingUntilTheSynthesizerIsQuiet) {
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  synth_->quiet = false;
  ASSERT_TRUE(control_->setCommand("Play").ok());
  output_->Render(2000);
  ASSERT_EQ(control_->Mode(), kMciModeStop) << "the end of the music";
  std::int64_t before = synth_->frames;
  output_->Render(700);
  EXPECT_EQ(synth_->frames - before, 700) << "the notes released at the end still sound";
  synth_->quiet = true;
  output_->Render(100);
  before = synth_->frames;
  output_->Render(5000);
  EXPECT_EQ(synth_->frames, before) << "nothing sounds any more";
}

TEST_F(SilenceAfterStopTest, PlayAfterALongRestStartsAtOnceWhereItWasStopped) {
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  ASSERT_TRUE(control_->setCommand("Play").ok());
  output_->Render(50);
  ASSERT_TRUE(control_->setCommand("Pause").ok());
  output_->Render(10000);
  const std::int64_t resumed = synth_->frames;
  ASSERT_TRUE(control_->setCommand("Play").ok());
  output_->Render(100);
  std::int64_t noteAt = -1;
  for (const auto& call : synth_->calls)
    if (call.kind == RecordingSynth::Kind::kMessage && call.message.Command() == 0x90) noteAt = call.frame;
  EXPECT_EQ(noteAt - resumed, 50) << "the note at 100 ms, 50 ms after the pause";
  EXPECT_EQ(control_->Position(), 150);
}

// An output whose thread rests while the engine is idle is told of every command, so the
// play starts with the next block instead of whenever the thread looks again.
class WakeCountingOutput : public ManualOutput {
 public:
  WakeCountingOutput() : ManualOutput(1000, 0) {}
  void Wake() override { ++wakes; }
  int wakes = 0;
};

TEST(RestingOutputWakeTest, EveryCommandWakesTheOutput) {
  TempDir dir;
  dir.Write("song.mid", TwoSecondSong());
  LocalFileSystem fs;
  auto output = std::make_unique<WakeCountingOutput>();
  WakeCountingOutput* out = output.get();
  SequencerBackend backend;
  backend.synth = std::make_unique<NullSynth>();
  backend.output = std::move(output);
  MMControl control(fs, std::move(backend));
  control.setFileName(dir / "song.mid");
  for (const char* command : {"Open", "Play", "Pause", "Play", "Seek", "Prev", "Close"}) {
    const int before = out->wakes;
    (void)control.setCommand(command);
    EXPECT_GT(out->wakes, before) << command;
  }
}

}  // namespace
}  // namespace zelto::test
