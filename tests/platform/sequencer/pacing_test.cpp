// A device that takes every block at once must not make the music race: the render thread
// keeps step with the clock, and a device that keeps its own pace is never held back.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sequencer/fluid_audio.h"
#include "tests/platform/sequencer/sequencer_fixture.h"
#include "tests/support/smf_writer.h"

namespace zelto::test {
namespace {

TEST(RenderPacerTest, ABlockIsTakenOnlyWhenTheDeviceBufferHasRoomInRealTime) {
  // 1000 frames a second: a frame is a millisecond. The device may hold 50 frames.
  ManualClock clock;
  ManualSleeper sleeper(clock);
  RenderPacer pacer(clock, sleeper, 1000);
  for (int block = 0; block < 1000; ++block) {
    pacer.BeforeBlock(10, 50);
    const std::int64_t elapsed = clock.NowMicros() / 1000;
    // Before this block: at most 50 frames beyond the time passed.
    ASSERT_LE(pacer.FramesTaken() - 10 - elapsed, 50) << block;
    pacer.AfterBlock();  // the device takes it at once: no time passes
  }
  // 10000 frames taken: the time has run for all but what the device may hold.
  EXPECT_EQ(clock.NowMicros(), (10000 - 10 - 50) * 1000);
}

TEST(RenderPacerTest, ADeviceThatKeepsItsOwnPaceIsNeverHeldBack) {
  // A sound card whose clock runs 1 % faster than ours: it takes its buffer of 50 frames at
  // once, then each block when it has played one (9.9 ms for 10 frames).
  ManualClock clock;
  ManualSleeper sleeper(clock);
  RenderPacer pacer(clock, sleeper, 1000);
  std::int64_t taken = 0;
  for (int block = 0; block < 10000; ++block) {
    pacer.BeforeBlock(10, 50);
    pacer.AfterBlock();
    taken += 10;
    if (taken > 50) clock.AdvanceMicros(9900);
  }
  EXPECT_EQ(sleeper.Waits(), 0) << "the device's own pace is never slowed";
}

TEST(RenderPacerTest, AfterARestTheDeviceIsFilledAgainAtOnceAndThenPaced) {
  ManualClock clock;
  ManualSleeper sleeper(clock);
  RenderPacer pacer(clock, sleeper, 1000);
  auto blocks = [&](int n) {
    for (int block = 0; block < n; ++block) {
      pacer.BeforeBlock(10, 50);
      pacer.AfterBlock();
    }
  };
  blocks(100);
  clock.AdvanceMillis(5000);  // nothing given to the device meanwhile: it ran dry
  pacer.Restart();
  const std::int64_t rested = clock.NowMicros();
  blocks(6);
  EXPECT_EQ(clock.NowMicros(), rested) << "the empty device takes what it holds at once";
  blocks(1);
  EXPECT_EQ(clock.NowMicros(), rested + 10000) << "then one block for each 10 ms";
}

// Lets the render thread's time pass only as far as the test allows: the thread waits for the
// test to move the clock, and says when it is waiting.
class GatedSleeper : public Sleeper {
 public:
  explicit GatedSleeper(ManualClock& clock) : clock_(clock) {}
  void SleepUntil(std::int64_t micros) override {
    std::unique_lock lock(mutex_);
    waitingFor_ = micros;
    changed_.notify_all();
    changed_.wait(lock, [&] { return closed_ || clock_.NowMicros() >= micros; });
    waitingFor_ = -1;
  }
  // Moves the clock and returns once the render thread waits for a later time.
  bool AdvanceAndSettle(std::int64_t micros) {
    std::unique_lock lock(mutex_);
    clock_.AdvanceMicros(micros);
    changed_.notify_all();
    return changed_.wait_for(lock, std::chrono::seconds(20),
                             [&] { return waitingFor_ > clock_.NowMicros(); });
  }
  void Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
  }

 private:
  ManualClock& clock_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::int64_t waitingFor_ = -1;
  bool closed_ = false;
};

TEST(RenderPacerTest, OnTheNullDeviceTheSongTakesItsRealLengthAndThePositionKeepsToTheClock) {
  const std::string font = FindSoundFont();
  if (font.empty()) GTEST_SKIP() << "no sound font installed";
  auto synth = FluidSynthSynth::Create(font);
  ASSERT_TRUE(synth.ok()) << synth.status.message;
  ManualClock clock;
  GatedSleeper sleeper(clock);
  FluidAudioOptions options;
  options.drivers = {"alsa"};
  options.alsaDevice = "null";  // takes every block at once
  options.clock = &clock;
  options.sleeper = &sleeper;
  SequencerBackend backend;
  backend.output = std::make_unique<FluidAudioOutput>(synth.value->Settings(), options);
  backend.synth = std::move(synth.value);
  const int periodMillis = 35;  // 1536 frames at 44.1 kHz, rounded up
  TempDir dir;
  SmfTrackWriter t;
  t.Tempo(500000).At(100).NoteOn(0, 60, 100).At(1500).NoteOff(0, 60).At(2000).End();
  dir.Write("song.mid", SmfBytes(0, 500, {t}));
  LocalFileSystem fs;
  {
    MMControl control(fs, std::move(backend));
    // The render thread must not wait for a clock nobody moves while the control stops it.
    struct CloseOnExit {
      GatedSleeper& sleeper;
      ~CloseOnExit() { sleeper.Close(); }
    } closeOnExit{sleeper};
    if (!control.audioWarning().empty()) {
      GTEST_SKIP() << "ALSA's null device does not open here: " << control.audioWarning();
    }
    std::vector<int> done;
    QObject::connect(&control, &MMControl::Done, [&](int code) { done.push_back(code); });
    control.setFileName(dir / "song.mid");
    ASSERT_TRUE(control.setCommand("Open").ok());
    // What the null device pretends to hold. Nothing was given to it before the play, so the
    // play fills it at once and is heard from its start.
    const std::int64_t latencyMillis = control.OutputLatencyFrames() * 1000 / 44100;
    const std::int64_t start = clock.NowMicros();
    ASSERT_TRUE(control.setCommand("Play").ok());
    ASSERT_TRUE(sleeper.AdvanceAndSettle(0)) << "the render thread never waited for the clock";
    std::int64_t endedAt = -1;
    while (clock.NowMicros() - start < 3000000 && endedAt < 0) {
      ASSERT_TRUE(sleeper.AdvanceAndSettle(2000)) << "the render thread stopped";
      const std::int64_t elapsedMillis = (clock.NowMicros() - start) / 1000;
      const std::int32_t position = control.Position();
      ASSERT_LE(position, elapsedMillis + periodMillis) << "the position ran ahead of the time";
      if (control.Mode() != kMciModePlay) {
        endedAt = elapsedMillis;
      } else {
        ASSERT_GE(position, elapsedMillis - latencyMillis - periodMillis) << "the music fell behind the time";
      }
    }
    EXPECT_GE(endedAt, 2000 - periodMillis) << "the song ended before its length had passed";
    EXPECT_LE(endedAt, 2000 + periodMillis) << "the song did not end in its time";
    QCoreApplication::processEvents();
    EXPECT_EQ(done, std::vector<int>{kMciNotifySuccessful});
  }
}

}  // namespace
}  // namespace zelto::test
