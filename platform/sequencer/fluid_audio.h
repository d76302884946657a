#pragma once
// FluidSynth as the sequencer's synthesizer and sound device. The header keeps FluidSynth's
// own types out of sight: callers see only the Synth and AudioOutput interfaces.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/result.h"
#include "platform/sequencer/audio_output.h"
#include "platform/sequencer/pulse_latency.h"
#include "platform/sequencer/synth.h"

namespace zelto {

struct FluidSettings;

class FluidSynthSynth : public Synth {
 public:
  // A synthesizer at `sampleRate` with the sound font at `soundFontPath` loaded; fails with
  // kErrFileNotFound or kErrInvalidData and a text that names the file.
  static Result<std::unique_ptr<FluidSynthSynth>> Create(const std::string& soundFontPath,
                                                         int sampleRate = 44100);
  ~FluidSynthSynth() override;

  void Send(const MidiMessage& message) override;
  void AllNotesOff() override;
  void Reset() override;
  void Render(float* left, float* right, int frames) override;
  bool Quiet() const override;

  // The settings the synthesizer was made with (an output on the same device shares them).
  std::shared_ptr<FluidSettings> Settings() const { return settings_; }

 private:
  FluidSynthSynth() = default;
  std::shared_ptr<FluidSettings> settings_;
  void* synth_ = nullptr;  // fluid_synth_t
  std::int64_t sampleRate_ = 44100;
  std::int64_t silentFrames_ = 0;  // rendered since the last voice ended
};

// Which device a FluidAudioOutput opens, and the clock it keeps step with.
struct FluidAudioOptions {
  // FluidSynth's audio drivers, tried in this order: the desktop's sound server first.
  std::vector<std::string> drivers = {"pulseaudio", "alsa", "sdl2"};
  // The PulseAudio server ("" for the desktop's own: PULSE_SERVER, else the user's server).
  std::string pulseServer;
  // The ALSA device ("" for FluidSynth's default); "null" discards everything at once.
  std::string alsaDevice;
  // With PulseAudio, the position subtracts the latency the server reports for the stream;
  // off, the driver's nominal buffer (benchmarks compare the two).
  bool serverLatency = true;
  // The render thread keeps step with this clock (tests move a ManualClock through the
  // sleeper); both must outlive the output.
  const Clock* clock = &SteadyClock::Instance();
  Sleeper* sleeper = &SteadySleeper::Instance();
};

// The machine's sound device through a FluidSynth audio driver; Start tries the drivers in
// turn and fails when none opens. The driver's thread renders through a RenderPacer, so a
// device that never blocks still plays in real time.
class FluidAudioOutput : public AudioOutput {
 public:
  explicit FluidAudioOutput(std::shared_ptr<FluidSettings> settings, FluidAudioOptions options = {});
  ~FluidAudioOutput() override;

  int SampleRate() const override { return sampleRate_; }
  // What the sound server reports for its stream when it can tell (PulseAudio), else the
  // driver's buffer (periods x period size); either with the block being rendered.
  int LatencyFrames() const override;
  const Clock& TimeSource() const override { return *options_.clock; }
  Status Start(RenderSource& source) override;
  void Stop() override;
  std::string LostReason() const override;
  // Keeps a device that has not asked for a block lately: its thread may be stuck in a write,
  // and waiting for it here would hang; it is then either back soon or found lost.
  bool Suspend() override;
  Status Resume() override;
  void Wake() override;

  // The driver that opened ("" before Start succeeds).
  const std::string& DriverName() const { return driverName_; }

 private:
  static int Callback(void* data, int len, int nfx, float* fx[], int nout, float* out[]);
  // On the driver's thread: while the source is Idle, waits until it is not (or the driver
  // closes) instead of rendering; answers whether to render the block.
  bool RestWhileIdle(RenderSource& source);
  Status OpenDriver();
  void CloseDriver();

  std::shared_ptr<FluidSettings> settings_;
  FluidAudioOptions options_;
  void* driver_ = nullptr;  // fluid_audio_driver_t
  std::atomic<RenderSource*> source_{nullptr};
  int sampleRate_ = 44100;
  int periodSize_ = 0;
  int bufferFrames_ = 0;
  std::unique_ptr<RenderPacer> pacer_;
  std::unique_ptr<PulseLatencyProbe> probe_;
  // The clock's time of the last block the driver asked for.
  std::atomic<std::int64_t> lastBlockMicros_{0};
  std::string driverName_;
  bool suspended_ = false;
  // The driver's thread rests on `wake_` while its source is Idle; `closing_` lets it go.
  std::mutex restMutex_;
  std::condition_variable wake_;
  bool closing_ = false;
  std::atomic<bool> resting_{false};
};

}  // namespace zelto
