#pragma once
// FluidSynth as the sequencer's synthesizer and sound device. The header keeps FluidSynth's
// own types out of sight: callers see only the Synth and AudioOutput interfaces.

#include <memory>
#include <string>

#include "platform/core/result.h"
#include "platform/sequencer/audio_output.h"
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

  // The settings the synthesizer was made with (an output on the same device shares them).
  std::shared_ptr<FluidSettings> Settings() const { return settings_; }

 private:
  FluidSynthSynth() = default;
  std::shared_ptr<FluidSettings> settings_;
  void* synth_ = nullptr;  // fluid_synth_t
};

// The machine's sound device through a FluidSynth audio driver; Start tries the drivers in
// turn (PulseAudio, ALSA, SDL2) and fails when none opens.
class FluidAudioOutput : public AudioOutput {
 public:
  explicit FluidAudioOutput(std::shared_ptr<FluidSettings> settings);
  ~FluidAudioOutput() override;

  int SampleRate() const override { return sampleRate_; }
  int LatencyFrames() const override { return latency_; }
  const Clock& TimeSource() const override { return SteadyClock::Instance(); }
  Status Start(RenderSource& source) override;
  void Stop() override;

  // The driver that opened ("" before Start succeeds).
  const std::string& DriverName() const { return driverName_; }

 private:
  static int Callback(void* data, int len, int nfx, float* fx[], int nout, float* out[]);

  std::shared_ptr<FluidSettings> settings_;
  void* driver_ = nullptr;  // fluid_audio_driver_t
  RenderSource* source_ = nullptr;
  int sampleRate_ = 44100;
  int latency_ = 0;
  std::string driverName_;
};

}  // namespace zelto
