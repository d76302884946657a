#pragma once
// Where the rendered samples go and what drives the rendering. An output calls its source's
// Render for each block it needs; how many frames it has taken and its latency (frames taken
// but not yet heard) give the position of what is being heard.
//
//   FluidAudioOutput    a sound device through a FluidSynth audio driver (its own thread);
//   SilentClockOutput   no sound: the frames are the microseconds of a clock, rendered when
//                       the control polls it (a real-time clock, or a ManualClock in tests);
//   ManualOutput        no device and no clock: a test renders N frames and can keep them.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace zelto {

// A monotonic time in microseconds.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMicros() const = 0;
};

// std::chrono::steady_clock.
class SteadyClock : public Clock {
 public:
  std::int64_t NowMicros() const override;
  // One shared instance (the clock has no state).
  static const SteadyClock& Instance();
};

// A clock that moves only when told to; it may be read and moved from two threads.
class ManualClock : public Clock {
 public:
  std::int64_t NowMicros() const override { return now_.load(); }
  void Set(std::int64_t micros) { now_.store(micros); }
  void AdvanceMillis(std::int64_t millis) { now_.fetch_add(millis * 1000); }
  void AdvanceMicros(std::int64_t micros) { now_.fetch_add(micros); }

 private:
  std::atomic<std::int64_t> now_{0};
};

// Waits until a clock reaches a time: the real one sleeps; a test's moves its ManualClock.
class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void SleepUntil(std::int64_t micros) = 0;
};

// Sleeps the calling thread until SteadyClock reaches the time.
class SteadySleeper : public Sleeper {
 public:
  void SleepUntil(std::int64_t micros) override;
  static SteadySleeper& Instance();
};

// Sets a ManualClock to the time at once (never back).
class ManualSleeper : public Sleeper {
 public:
  explicit ManualSleeper(ManualClock& clock) : clock_(clock) {}
  void SleepUntil(std::int64_t micros) override;
  // How many times a wait was needed.
  int Waits() const { return waits_.load(); }

 private:
  ManualClock& clock_;
  std::atomic<int> waits_{0};
};

// Keeps a render thread in step with the clock. A device that takes every block at once (a
// null device, a server that discards) would otherwise have the music rendered, and its
// position run, as fast as the processor allows. Before each block the thread waits until the
// frames already taken are no more than `aheadFrames` (what the device may hold) ahead of the
// time passed since the first block. A device that made the thread wait by itself on the last
// write sets the pace: the count then starts again from there, so a sound card whose clock
// runs a little faster than ours is never starved.
class RenderPacer {
 public:
  RenderPacer(const Clock& clock, Sleeper& sleeper, int sampleRate);
  // Called on the render thread before each block of `frames`, and after it (when the block
  // has been rendered, before it is written to the device).
  void BeforeBlock(int frames, int aheadFrames);
  void AfterBlock();
  // The device has been given nothing for a while: the count starts again at the next block.
  void Restart() {
    started_ = false;
    taken_ = 0;
  }
  std::int64_t FramesTaken() const { return taken_; }

 private:
  const Clock& clock_;
  Sleeper& sleeper_;
  const std::int64_t rate_;
  bool started_ = false;
  std::int64_t startMicros_ = 0;  // the time at which frame 0 of the count was due
  std::int64_t taken_ = 0;
  std::int64_t lastBlockFrames_ = 0;
  std::int64_t afterBlockMicros_ = 0;
};

// What an output renders from. Render may be called on the output's own thread.
class RenderSource {
 public:
  virtual ~RenderSource() = default;
  // `left` and `right` are both null when the output wants no samples (the silent clock).
  virtual void Render(float* left, float* right, int frames) = 0;
  // True while every block rendered would be silence until a command changes that: an
  // output may then stop asking for blocks until it is woken (AudioOutput::Wake).
  virtual bool Idle() { return false; }
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual int SampleRate() const = 0;
  // Frames already taken from the source that have not been heard yet.
  virtual int LatencyFrames() const = 0;
  // The clock against which the time since the last block is measured.
  virtual const Clock& TimeSource() const = 0;
  // Starts calling `source` (until Stop). A failure means no sound can be made.
  virtual Status Start(RenderSource& source) = 0;
  // Stops calling the source; when it returns, no Render call is running.
  virtual void Stop() = 0;
  // Outputs without a thread of their own render what is due up to now here; the control calls
  // it before it reads or changes the playing state.
  virtual void Poll() {}
  // Empty while the device takes blocks; once it has stopped asking for them (its sound
  // server went away, the device was unplugged) the reason, and the music can no longer be
  // heard through this output.
  virtual std::string LostReason() const { return ""; }
  // While nothing plays, an output with a device may let it go (no thread, no wake-ups) and
  // take it back, before the next play, with Resume; a failed Resume means the device is lost.
  // Suspend answers whether the device was let go (an output without one answers true).
  virtual bool Suspend() { return true; }
  virtual Status Resume() { return Status::Ok(); }
  // The source's state has changed (a command): an output resting while its source was Idle
  // asks for blocks again if it is not Idle any more.
  virtual void Wake() {}
};

// The silent real-time clock: one frame per microsecond of `clock`.
class SilentClockOutput : public AudioOutput {
 public:
  explicit SilentClockOutput(const Clock& clock = SteadyClock::Instance()) : clock_(clock) {}
  int SampleRate() const override { return 1000000; }
  int LatencyFrames() const override { return 0; }
  const Clock& TimeSource() const override { return clock_; }
  Status Start(RenderSource& source) override;
  void Stop() override { source_ = nullptr; }
  void Poll() override;

 private:
  const Clock& clock_;
  RenderSource* source_ = nullptr;
  std::int64_t last_ = 0;
};

// A test output: nothing happens until Render(frames) is called; the samples can be kept.
class ManualOutput : public AudioOutput {
 public:
  explicit ManualOutput(int sampleRate = 44100, int latencyFrames = 0)
      : sampleRate_(sampleRate), latency_(latencyFrames) {}
  int SampleRate() const override { return sampleRate_; }
  int LatencyFrames() const override { return latency_; }
  const Clock& TimeSource() const override { return clock_; }
  Status Start(RenderSource& source) override;
  void Stop() override { source_ = nullptr; }

  // Renders `frames` frames in blocks of at most `blockFrames`; with `keep` the samples are
  // appended to Left() and Right().
  void Render(int frames, int blockFrames = 512);
  void SetKeepSamples(bool keep) { keep_ = keep; }
  const std::vector<float>& Left() const { return left_; }
  const std::vector<float>& Right() const { return right_; }
  // The clock seen by the control; it only moves when the test moves it.
  ManualClock& TestClock() { return clock_; }

 private:
  int sampleRate_;
  int latency_;
  ManualClock clock_;
  RenderSource* source_ = nullptr;
  bool keep_ = false;
  std::vector<float> left_, right_, blockL_, blockR_;
};

}  // namespace zelto
