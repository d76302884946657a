#include "platform/sequencer/fluid_audio.h"

#include <fluidsynth.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string_view>

namespace zelto {

// Owns a fluid_settings_t; shared by a synthesizer and the output that plays it.
struct FluidSettings {
  fluid_settings_t* settings = nullptr;
  FluidSettings() : settings(new_fluid_settings()) {}
  ~FluidSettings() {
    if (settings) delete_fluid_settings(settings);
  }
  FluidSettings(const FluidSettings&) = delete;
  FluidSettings& operator=(const FluidSettings&) = delete;
};

namespace {

// The buffer of the sound device: blocks of 1536 frames, 2 of them queued (about 70 ms at
// 44.1 kHz), enough to play without gaps on a busy desktop. Every block wakes the render
// thread and the sound server, so small blocks cost the processor far more than the
// synthesis itself, and buy nothing: the position subtracts the latency the server reports.
// Larger ones would make Pause and Stop heard late: a block is heard about 35 ms after it is
// rendered.
constexpr int kPeriodSize = 1536;
constexpr int kPeriods = 2;
// FluidSynth's default gain of 0.2 is quiet for a single song; 0.5 leaves room for chords.
constexpr double kGain = 0.5;
// A device that has asked for no block for this long is gone.
constexpr std::int64_t kLostAfterMicros = 5000000;
// A device that asked for a block within this time is taking its blocks.
constexpr std::int64_t kQuietMicros = 500000;
// The longest the reverberation and chorus of a released note can be heard.
constexpr std::int64_t kSilentAfterSeconds = 5;
// A resting render thread looks at its source again this often, whether woken or not.
constexpr std::chrono::milliseconds kRestRecheck{250};

fluid_synth_t* AsSynth(void* p) { return static_cast<fluid_synth_t*>(p); }

// FluidSynth's messages while a sound font or a driver is tried: errors are kept for the
// user's warning instead of being printed.
class FluidLogCapture {
 public:
  FluidLogCapture() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
      fluid_set_log_function(level, &FluidLogCapture::Log, this);
    }
  }
  ~FluidLogCapture() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
      fluid_set_log_function(level, fluid_default_log_function, nullptr);
    }
  }
  FluidLogCapture(const FluidLogCapture&) = delete;
  FluidLogCapture& operator=(const FluidLogCapture&) = delete;
  std::string LastError() {
    std::lock_guard lock(mutex_);
    return lastError_;
  }

 private:
  static void Log(int level, const char* message, void* data) {
    auto* self = static_cast<FluidLogCapture*>(data);
    if ((level == FLUID_ERR || level == FLUID_PANIC) && message) {
      std::lock_guard lock(self->mutex_);
      self->lastError_ = message;
    }
  }
  std::mutex mutex_;
  std::string lastError_;
};

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

Result<std::unique_ptr<FluidSynthSynth>> FluidSynthSynth::Create(const std::string& soundFontPath,
                                                                 int sampleRate) {
  using R = Result<std::unique_ptr<FluidSynthSynth>>;
  if (!IsRegularFile(soundFontPath)) {
    return R::Fail(kErrFileNotFound, "the sound font " + soundFontPath + " does not exist");
  }
  FluidLogCapture log;
  std::unique_ptr<FluidSynthSynth> synth(new FluidSynthSynth());
  synth->settings_ = std::make_shared<FluidSettings>();
  fluid_settings_t* s = synth->settings_->settings;
  if (!s) return R::Fail(kErrOutOfMemory, "FluidSynth could not be set up");
  fluid_settings_setnum(s, "synth.sample-rate", sampleRate);
  synth->sampleRate_ = sampleRate;
  fluid_settings_setnum(s, "synth.gain", kGain);
  fluid_settings_setint(s, "audio.period-size", kPeriodSize);
  fluid_settings_setint(s, "audio.periods", kPeriods);
  synth->synth_ = new_fluid_synth(s);
  if (!synth->synth_) return R::Fail(kErrOutOfMemory, "FluidSynth could not be set up");
  if (fluid_synth_sfload(AsSynth(synth->synth_), soundFontPath.c_str(), 1) == FLUID_FAILED) {
    std::string why = log.LastError();
    return R::Fail(kErrInvalidData,
                   "the sound font " + soundFontPath + " cannot be loaded" + (why.empty() ? "" : ": " + why));
  }
  return R::Of(std::move(synth));
}

FluidSynthSynth::~FluidSynthSynth() {
  if (synth_) delete_fluid_synth(AsSynth(synth_));
}

void FluidSynthSynth::Send(const MidiMessage& m) {
  fluid_synth_t* s = AsSynth(synth_);
  const int channel = m.Channel();
  switch (m.Command()) {
    case 0x80:
      fluid_synth_noteoff(s, channel, m.data1);
      break;
    case 0x90:
      fluid_synth_noteon(s, channel, m.data1, m.data2);  // velocity 0 is a note off
      break;
    case 0xA0:
      fluid_synth_key_pressure(s, channel, m.data1, m.data2);
      break;
    case 0xB0:
      fluid_synth_cc(s, channel, m.data1, m.data2);
      break;
    case 0xC0:
      fluid_synth_program_change(s, channel, m.data1);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(s, channel, m.data1);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(s, channel, m.data1 | (m.data2 << 7));
      break;
    case 0xF0:
      if (!m.sysex.empty()) {
        fluid_synth_sysex(s, m.sysex.data(), static_cast<int>(m.sysex.size()), nullptr, nullptr, nullptr, 0);
      }
      break;
    default:
      break;
  }
}

void FluidSynthSynth::AllNotesOff() {
  fluid_synth_t* s = AsSynth(synth_);
  const int channels = fluid_synth_count_midi_channels(s);
  for (int channel = 0; channel < channels; ++channel) {
    fluid_synth_cc(s, channel, 64, 0);  // sustain pedal
    fluid_synth_cc(s, channel, 66, 0);  // sostenuto pedal
  }
  fluid_synth_all_notes_off(s, -1);
}

bool FluidSynthSynth::Quiet() const { return silentFrames_ >= kSilentAfterSeconds * sampleRate_; }

void FluidSynthSynth::Reset() { fluid_synth_system_reset(AsSynth(synth_)); }

void FluidSynthSynth::Render(float* left, float* right, int frames) {
  if (frames <= 0) return;
  // With no voice sounding for longer than any reverberation lasts, the synthesizer only
  // makes silence: the output keeps its zeros and the processor rests. A note brings the
  // voices back at once.
  if (fluid_synth_get_active_voice_count(AsSynth(synth_)) > 0) {
    silentFrames_ = 0;
  } else if (Quiet()) {
    if (left && right) {
      std::fill(left, left + frames, 0.0f);
      std::fill(right, right + frames, 0.0f);
    }
    return;
  } else {
    silentFrames_ += frames;
  }
  if (!left || !right) {
    // No sound wanted: the time still passes for the voices.
    float scratchL[256];
    float scratchR[256];
    while (frames > 0) {
      const int n = frames < 256 ? frames : 256;
      fluid_synth_write_float(AsSynth(synth_), n, scratchL, 0, 1, scratchR, 0, 1);
      frames -= n;
    }
    return;
  }
  fluid_synth_write_float(AsSynth(synth_), frames, left, 0, 1, right, 0, 1);
}

FluidAudioOutput::FluidAudioOutput(std::shared_ptr<FluidSettings> settings, FluidAudioOptions options)
    : settings_(std::move(settings)), options_(std::move(options)) {
  double rate = 44100;
  int periodSize = kPeriodSize;
  int periods = kPeriods;
  fluid_settings_getnum(settings_->settings, "synth.sample-rate", &rate);
  fluid_settings_getint(settings_->settings, "audio.period-size", &periodSize);
  fluid_settings_getint(settings_->settings, "audio.periods", &periods);
  sampleRate_ = static_cast<int>(rate);
  periodSize_ = periodSize;
  bufferFrames_ = periodSize * periods;
}

int FluidAudioOutput::LatencyFrames() const {
  const std::int64_t reported = probe_ && options_.serverLatency ? probe_->LatencyMicros() : -1;
  if (reported < 0) return bufferFrames_;
  return static_cast<int>(reported * sampleRate_ / 1000000) + periodSize_;
}

FluidAudioOutput::~FluidAudioOutput() { Stop(); }

int FluidAudioOutput::Callback(void* data, int len, int /*nfx*/, float* /*fx*/[], int nout, float* out[]) {
  auto* self = static_cast<FluidAudioOutput*>(data);
  self->lastBlockMicros_.store(self->options_.clock->NowMicros());
  RenderSource* source = self->source_.load();
  if (nout <= 0 || len <= 0 || !source) return FLUID_OK;
  if (!self->RestWhileIdle(*source)) {
    for (int i = 0; i < nout; ++i) std::fill(out[i], out[i] + len, 0.0f);
    return FLUID_OK;
  }
  self->pacer_->BeforeBlock(len, self->LatencyFrames());
  // The buffers come zeroed; with one output channel both sides go to it.
  source->Render(out[0], nout > 1 ? out[1] : out[0], len);
  self->pacer_->AfterBlock();
  return FLUID_OK;
}

// Nothing to play: no block is asked for, so neither the synthesizer nor the sound server is
// woken; the stream runs dry and starts again with the next block, the device kept open.
bool FluidAudioOutput::RestWhileIdle(RenderSource& source) {
  if (!source.Idle()) return true;
  std::unique_lock lock(restMutex_);
  resting_.store(true);
  while (!closing_ && source.Idle()) wake_.wait_for(lock, kRestRecheck);
  const bool render = !closing_;
  lock.unlock();
  // The device had nothing meanwhile: the pace and the loss check count from now.
  pacer_->Restart();
  lastBlockMicros_.store(options_.clock->NowMicros());
  resting_.store(false);
  return render;
}

void FluidAudioOutput::Wake() {
  { std::lock_guard lock(restMutex_); }
  wake_.notify_all();
}

Status FluidAudioOutput::Start(RenderSource& source) {
  Stop();
  source_.store(&source);
  Status opened = OpenDriver();
  if (!opened) source_.store(nullptr);
  return opened;
}

Status FluidAudioOutput::OpenDriver() {
  FluidLogCapture log;
  std::string lastError;
  fluid_settings_t* s = settings_->settings;
  fluid_settings_setstr(s, "audio.pulseaudio.server",
                        options_.pulseServer.empty() ? "default" : options_.pulseServer.c_str());
  if (!options_.alsaDevice.empty())
    fluid_settings_setstr(s, "audio.alsa.device", options_.alsaDevice.c_str());
  // A device may hold its own buffer ahead of what is heard, never more.
  pacer_ = std::make_unique<RenderPacer>(*options_.clock, *options_.sleeper, sampleRate_);
  lastBlockMicros_.store(options_.clock->NowMicros());
  for (const std::string& name : options_.drivers) {
    if (fluid_settings_setstr(s, "audio.driver", name.c_str()) == FLUID_FAILED) continue;
    auto* driver = new_fluid_audio_driver2(s, &FluidAudioOutput::Callback, this);
    if (driver) {
      driver_ = driver;
      driverName_ = name;
      // The server's answer about the last stream stays good for the next one meanwhile.
      if (name == "pulseaudio" && !probe_) probe_ = std::make_unique<PulseLatencyProbe>(options_.pulseServer);
      return Status::Ok();
    }
    if (std::string why = log.LastError(); !why.empty()) lastError = why;
  }
  return Status::Fail(kErrDeviceUnavailable,
                      lastError.empty() ? "no sound device could be opened" : lastError);
}

void FluidAudioOutput::CloseDriver() {
  if (driver_) {
    {
      std::lock_guard lock(restMutex_);
      closing_ = true;
    }
    wake_.notify_all();
    delete_fluid_audio_driver(static_cast<fluid_audio_driver_t*>(driver_));
    driver_ = nullptr;
    std::lock_guard lock(restMutex_);
    closing_ = false;
  }
}

void FluidAudioOutput::Stop() {
  CloseDriver();
  source_.store(nullptr);
  probe_.reset();
  suspended_ = false;
  driverName_.clear();
}

bool FluidAudioOutput::Suspend() {
  if (!driver_) return true;
  if (!resting_.load() && options_.clock->NowMicros() - lastBlockMicros_.load() > kQuietMicros) return false;
  CloseDriver();
  suspended_ = true;
  return true;
}

Status FluidAudioOutput::Resume() {
  if (!suspended_) return Status::Ok();
  suspended_ = false;
  return OpenDriver();
}

std::string FluidAudioOutput::LostReason() const {
  if (suspended_) return "";
  if (!driver_) return source_.load() ? "the sound device could not be opened again" : "";
  if (probe_ && probe_->ServerGone()) return "the PulseAudio server went away";
  if (resting_.load()) return "";
  // A device asks for a block every few milliseconds and a server may hold one back for a
  // second or two while its sink starts; this long without one means the driver has given up
  // (FluidSynth's drivers end their thread when a write fails).
  const std::int64_t silentFor = options_.clock->NowMicros() - lastBlockMicros_.load();
  if (silentFor < kLostAfterMicros) return "";
  return "the sound device " + driverName_ + " stopped playing";
}

}  // namespace zelto
