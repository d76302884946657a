// A sound device that goes away while the control runs: the control goes on in the same mode
// and position on the silent clock and says so once. A device left idle is let go and taken
// back for the next play.
#include <gtest/gtest.h>

#include "tests/platform/sequencer/sequencer_fixture.h"
#include "tests/support/smf_writer.h"

namespace zelto::test {
namespace {

// A manual output whose device can be pulled out.
class LosableOutput : public ManualOutput {
 public:
  // At 1000 frames a second one rendered frame is one millisecond, so Render(700) puts the music
  // at 700 ms.
  LosableOutput() : ManualOutput(1000, 0) {}
  // The control learns of a loss by asking here; the output itself sends no signal. A test pulls
  // the device out by filling `lost`, and that text should turn up in the control's warning.
  std::string LostReason() const override { return lost; }
  std::string lost;
};

// 120 bpm, one tick a millisecond: a note at 100 ms, the end at 20 s.
std::string TwentySecondSong() {
  // A quarter lasts 500000 microseconds and has 500 ticks, which makes a tick one millisecond.
  // At() takes ticks from the start of the song, not steps from the event before.
  SmfTrackWriter t;
  t.Tempo(500000).At(100).NoteOn(0, 60, 100).At(20000).End();
  return SmfBytes(0, 500, {t});
}

// Takes over the output, so a test that wants to steer it later must keep a raw pointer from
// before the move.
SequencerBackend BackendOn(std::unique_ptr<AudioOutput> output) {
  SequencerBackend backend;
  backend.synth = std::make_unique<RecordingSynth>();
  backend.output = std::move(output);
  return backend;
}

struct Case {
  const char* what;
  const char* before;  // the command that sets the mode before the loss
  // Expected both just after the loss and for as long as nothing else is commanded.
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
    dir.Write("song.mid", TwentySecondSong());
    auto output = std::make_unique<LosableOutput>();
    // Taken before the move into the backend; its last use is the moment the device goes away.
    LosableOutput* out = output.get();
    LocalFileSystem fs;
    MMControl control(fs, BackendOn(std::move(output)));
    int lost = 0;
    std::vector<int> done;
    QObject::connect(&control, &MMControl::DeviceLost, [&] { ++lost; });
    QObject::connect(&control, &MMControl::Done, [&](int code) { done.push_back(code); });
    control.setFileName(dir / "song.mid");
    ASSERT_TRUE(control.setCommand("Open").ok());
    ASSERT_TRUE(control.setCommand("Play").ok());
    // Plays past the note at 100 ms. The target is set to the same 700 ms so that the "Seek" case
    // stops there instead of moving elsewhere.
    out->Render(700);
    control.setTo(700);
    if (std::string(c.before) != "Play") {
      ASSERT_TRUE(control.setCommand(c.before).ok());
    }
    // Pause and Seek cut the play and leave a notification waiting. It is delivered and dropped
    // here, so that `done` later shows only what the loss itself added.
    QCoreApplication::processEvents();
    done.clear();

    out->lost = "the sound server went away";
    EXPECT_EQ(control.Mode(), c.mode) << "the mode outlives the device";
    // While playing, time may pass between the loss and this reading, so a range is checked and
    // not exactly 700.
    const std::int32_t position = control.Position();
    EXPECT_GE(position, 700);
    EXPECT_LT(position, 20000);
    EXPECT_NE(control.audioWarning().find("the sound server went away"), std::string::npos);
    EXPECT_NE(control.audioWarning().find("will not be heard"), std::string::npos);
    // Several rounds of events and readings give the control every chance to report the same loss
    // again.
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
    // The control is paused here, so the clock adds nothing after the seek and the position can be
    // checked exactly.
    control.setTo(19000);
    ASSERT_TRUE(control.setCommand("Seek").ok());
    EXPECT_EQ(control.Position(), 19000);
    ASSERT_TRUE(control.setCommand("Close").ok());
    EXPECT_EQ(control.Mode(), kMciModeNotReady);
  }
}

// A manual output that counts how often its device is let go and taken back.
class SuspendingOutput : public ManualOutput {
 public:
  SuspendingOutput() : ManualOutput(1000, 0) {}
  bool Suspend() override {
    ++suspends;
    return true;
  }
  Status Resume() override {
    ++resumes;
    // The attempt is counted before it can fail, so a test sees one resume in both outcomes.
    return resumeFails ? Status::Fail(kErrDeviceUnavailable, "the server said no") : Status::Ok();
  }
  int suspends = 0;
  int resumes = 0;
  bool resumeFails = false;
};

TEST(IdleDeviceTest, ADeviceIdleForTenSecondsIsLetGoAndTakenBackForThePlay) {
  for (const bool resumeFails : {false, true}) {
    SCOPED_TRACE(resumeFails ? "the device cannot be taken back" : "the device comes back");
    TempDir dir;
    dir.Write("song.mid", TwentySecondSong());
    auto output = std::make_unique<SuspendingOutput>();
    SuspendingOutput* out = output.get();
    out->resumeFails = resumeFails;
    LocalFileSystem fs;
    MMControl control(fs, BackendOn(std::move(output)));
    int lost = 0;
    QObject::connect(&control, &MMControl::DeviceLost, [&] { ++lost; });
    control.setFileName(dir / "song.mid");
    ASSERT_TRUE(control.setCommand("Open").ok());
    ASSERT_TRUE(control.setCommand("Play").ok());
    // A minute passes on the clock in the middle of a play, six times the idle limit, and the
    // device must still be kept.
    out->Render(500);
    out->TestClock().AdvanceMillis(60000);
    EXPECT_EQ(control.Mode(), kMciModePlay);
    EXPECT_EQ(out->suspends, 0) << "never while playing";

    ASSERT_TRUE(control.setCommand("Pause").ok());
    // The idle time counts from the pause: 9000 ms is short of the limit, and the next 1000 ms
    // reach exactly 10000, which is already enough.
    out->TestClock().AdvanceMillis(9000);
    EXPECT_EQ(control.Position(), 500);
    EXPECT_EQ(out->suspends, 0) << "not before the notes have died away";
    out->TestClock().AdvanceMillis(1000);
    EXPECT_EQ(control.Position(), 500);
    EXPECT_EQ(out->suspends, 1);
    out->TestClock().AdvanceMillis(10000);
    EXPECT_EQ(control.Mode(), kMciModePause);
    EXPECT_EQ(out->suspends, 1) << "let go once";
    EXPECT_EQ(out->resumes, 0);

    // Play succeeds even when the device refuses to come back: the control then plays on the
    // silent clock, so the mode and position checks hold for both runs.
    ASSERT_TRUE(control.setCommand("Play").ok());
    EXPECT_EQ(out->resumes, 1) << "taken back before the play";
    EXPECT_EQ(control.Mode(), kMciModePlay);
    EXPECT_GE(control.Position(), 500);
    // Lets a posted DeviceLost arrive before it is counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(lost, resumeFails ? 1 : 0) << "a device that does not come back is a lost device";
    if (resumeFails) {
      EXPECT_NE(control.audioWarning().find("the server said no"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace zelto::test
