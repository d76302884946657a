#pragma once
// Where the rendered samples go and what drives the rendering. An output calls its source's
// Render for each block it needs; how many frames it has taken and its latency (frames taken
// but not yet heard) give the position of what is being heard.
//
//   FluidAudioOutput    a sound device through a FluidSynth audio driver (its own thread);
//   SilentClockOutput   no sound: the frames are the microseconds of a clock, rendered when
//                       the control polls it (a real-time clock, or a ManualClock in tests);
//   ManualOutput        no device and no clock: a test renders N frames and can keep them.

#include <cstdint>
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

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  std::int64_t NowMicros() const override { return now_; }
  void Set(std::int64_t micros) { now_ = micros; }
  void AdvanceMillis(std::int64_t millis) { now_ += millis * 1000; }
  void AdvanceMicros(std::int64_t micros) { now_ += micros; }

 private:
  std::int64_t now_ = 0;
};

// What an output renders from. Render may be called on the output's own thread.
class RenderSource {
 public:
  virtual ~RenderSource() = default;
  // `left` and `right` are both null when the output wants no samples (the silent clock).
  virtual void Render(float* left, float* right, int frames) = 0;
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
