#include "platform/sequencer/mmcontrol.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/core/rounding.h"
#include "platform/midifile/smf.h"
#include "platform/sequencer/playback_engine.h"
#include "platform/sequencer/song.h"
#include "platform/text/ansi.h"

namespace zelto {

namespace {

// The notifications' interval while no song plays (milliseconds).
constexpr std::int32_t kIdleStatusMillis = 100;
// The shortest interval while a song plays: what a shorter UpdateInterval gets. Each
// notification wakes the program; a thousand a second cost more than the synthesizer, while
// words drawn up to 10 ms after their time are not seen to be late.
constexpr std::int32_t kPlayingStatusMillis = 10;
// How long a device stays open with nothing playing: longer than any note rings on.
constexpr std::int64_t kSuspendAfterMicros = 10000000;

std::int32_t ToMillis(std::int64_t micros) {
  return static_cast<std::int32_t>(RoundHalfEven(static_cast<double>(micros) / 1000.0));
}

}  // namespace

MMControl::MMControl(const FileSystem& fs, QObject* parent) : MMControl(fs, MakeDefaultBackend(), parent) {}

MMControl::MMControl(const FileSystem& fs, SequencerBackend backend, QObject* parent)
    : QObject(parent), fs_(fs), backend_(std::move(backend)) {
  if (!backend_.synth) backend_.synth = std::make_unique<NullSynth>();
  if (!backend_.output) backend_.output = std::make_unique<SilentClockOutput>();
  audioWarning_ = backend_.warning;
  engine_ = std::make_unique<PlaybackEngine>(*backend_.synth, *backend_.output);
  Status started = backend_.output->Start(*engine_);
  if (!started) {
    // No sound device: the words still need the music's time, so the silent clock keeps it.
    engine_.reset();
    SequencerBackend silent = MakeSilentBackend();
    backend_.output = std::move(silent.output);
    backend_.synth = std::move(silent.synth);
    audioWarning_ = NoSoundDeviceWarning(started.message);
    engine_ = std::make_unique<PlaybackEngine>(*backend_.synth, *backend_.output);
    backend_.output->Start(*engine_);
  }
  // The end of a play is found on the audio thread; its notification goes through the event
  // loop of the control's thread.
  engine_->SetEndHandler([this] { PostDone(kMciNotifySuccessful); });
  statusTimer_.setTimerType(Qt::PreciseTimer);
  connect(&statusTimer_, &QTimer::timeout, this, &MMControl::OnStatusTimer);
}

MMControl::~MMControl() {
  // The output's thread calls into the engine: it stops first.
  backend_.output->Stop();
}

void MMControl::PollOutput() {
  backend_.output->Poll();
  if (std::string reason = backend_.output->LostReason(); !reason.empty()) {
    SwitchToSilentClock(reason);
    return;
  }
  LetIdleDeviceGo();
}

void MMControl::LetIdleDeviceGo() {
  // A device left idle long enough for every sound to have died away is let go.
  const std::int64_t now = backend_.output->TimeSource().NowMicros();
  if (engine_->GetState() == PlaybackEngine::State::kPlaying) {
    idleSinceMicros_ = -1;
  } else if (idleSinceMicros_ < 0) {
    idleSinceMicros_ = now;
  } else if (!suspended_ && now - idleSinceMicros_ >= kSuspendAfterMicros) {
    suspended_ = backend_.output->Suspend();
  }
}

void MMControl::SwitchToSilentClock(const std::string& reason) {
  const std::shared_ptr<const Song> song = engine_->CurrentSong();
  const PlaybackEngine::State state = engine_->GetState();
  const std::int64_t position = engine_->PositionMicros();
  // The lost device's thread may never return from its last write, so the old output is
  // stopped, and its engine and synthesizer freed, away from this thread.
  engine_->SetEndHandler(nullptr);
  struct Retired {
    std::unique_ptr<PlaybackEngine> engine;
    SequencerBackend backend;
  };
  auto retired = std::make_shared<Retired>(Retired{std::move(engine_), std::move(backend_)});
  std::thread([retired] { retired->backend.output->Stop(); }).detach();

  backend_ = MakeSilentBackend();
  suspended_ = false;
  idleSinceMicros_ = -1;
  engine_ = std::make_unique<PlaybackEngine>(*backend_.synth, *backend_.output);
  engine_->SetEndHandler([this] { PostDone(kMciNotifySuccessful); });
  (void)backend_.output->Start(*engine_);
  if (song) {
    engine_->Load(song);
    engine_->Seek(position);
    if (state == PlaybackEngine::State::kPlaying || state == PlaybackEngine::State::kPaused) engine_->Play();
    if (state == PlaybackEngine::State::kPaused) engine_->Pause();
  }
  audioWarning_ = LostDeviceWarning(reason);
  RestartStatusTimer();
  QMetaObject::invokeMethod(
      this, [this] { emit DeviceLost(); }, Qt::QueuedConnection);
}

void MMControl::PostDone(int code) {
  QMetaObject::invokeMethod(
      this,
      [this, code] {
        RestartStatusTimer();
        emit Done(code);
      },
      Qt::QueuedConnection);
}

Status MMControl::setCommand(std::string_view command) {
  Status result = Carry(command);
  backend_.output->Wake();
  LetIdleDeviceGo();
  RestartStatusTimer();
  return result;
}

Status MMControl::Carry(std::string_view command) {
  command_ = std::string(command);
  PollOutput();
  if (AnsiEqualNoCase(command, "Open")) return Open();
  if (AnsiEqualNoCase(command, "Close")) {
    CloseDevice();
    return Status::Ok();
  }
  const bool open = engine_->GetState() != PlaybackEngine::State::kNoSong;
  if (AnsiEqualNoCase(command, "Play")) {
    if (suspended_ && engine_->GetState() != PlaybackEngine::State::kNoSong) {
      suspended_ = false;
      if (Status resumed = backend_.output->Resume(); !resumed) SwitchToSilentClock(resumed.message);
    }
    switch (engine_->Play()) {
      case PlaybackEngine::PlayResult::kNoSong:
        return Status::Fail(kMciErrNotOpen, "no device is open");
      case PlaybackEngine::PlayResult::kAtEnd:
        PostDone(kMciNotifySuccessful);
        break;
      case PlaybackEngine::PlayResult::kStarted:
      case PlaybackEngine::PlayResult::kAlreadyPlaying:
        break;
    }
    return Status::Ok();
  }
  if (AnsiEqualNoCase(command, "Pause")) {
    if (!open) return Status::Fail(kMciErrNotOpen, "no device is open");
    if (engine_->Pause()) PostDone(kMciNotifyAborted);
    return Status::Ok();
  }
  if (AnsiEqualNoCase(command, "Seek") || AnsiEqualNoCase(command, "Prev")) {
    if (!open) return Status::Fail(kMciErrNotOpen, "no device is open");
    const std::int64_t target = AnsiEqualNoCase(command, "Prev") ? 0 : std::int64_t{to_} * 1000;
    if (engine_->Seek(target)) PostDone(kMciNotifyAborted);
    return Status::Ok();
  }
  return Status::Fail(kMciErrUnknownCommand, "unknown command \"" + command_ + "\"");
}

Status MMControl::Open() {
  CloseDevice();
  if (!deviceType_.empty() && !AnsiEqualNoCase(deviceType_, "Sequencer")) {
    return Status::Fail(kMciErrUnsupportedDevice, "the device type \"" + deviceType_ + "\" is not supported");
  }
  if (fileName_.empty()) return Status::Fail(kMciErrNoFileName, "no file name is given");
  Result<std::string> bytes = fs_.ReadFile(fs_.Resolve(fileName_));
  if (!bytes) return bytes.status;
  Result<SmfFile> smf = ParseSmf(bytes.value);
  if (!smf) return smf.status;
  Result<Song> song = BuildSong(smf.value);
  if (!song) return song.status;
  engine_->Load(std::make_shared<const Song>(std::move(song.value)));
  RestartStatusTimer();
  return Status::Ok();
}

void MMControl::CloseDevice() {
  if (engine_->Unload()) PostDone(kMciNotifyAborted);
  statusTimer_.stop();
}

std::int32_t MMControl::Position() {
  PollOutput();
  return ToMillis(engine_->PositionMicros());
}

std::int32_t MMControl::Length() const { return ToMillis(engine_->LengthMicros()); }

Status MMControl::setTimeFormat(std::int32_t format) {
  if (format != kMciFormatMilliseconds) {
    return Status::Fail(kMciErrTimeFormat, "only the time format 0 (milliseconds) is available");
  }
  return Status::Ok();
}

std::int32_t MMControl::Mode() {
  PollOutput();
  switch (engine_->GetState()) {
    case PlaybackEngine::State::kNoSong:
      return kMciModeNotReady;
    case PlaybackEngine::State::kStopped:
      return kMciModeStop;
    case PlaybackEngine::State::kPlaying:
      return kMciModePlay;
    case PlaybackEngine::State::kPaused:
      return kMciModePause;
  }
  return kMciModeNotReady;
}

void MMControl::setUpdateInterval(std::int32_t millis) {
  updateInterval_ = std::max<std::int32_t>(0, millis);
  RestartStatusTimer();
}

void MMControl::RestartStatusTimer() {
  const PlaybackEngine::State state = engine_->GetState();
  if (updateInterval_ <= 0 || state == PlaybackEngine::State::kNoSong) {
    statusTimer_.stop();
    return;
  }
  // While nothing plays, nothing in a notification is urgent: a tenth of a second keeps the
  // window's state fresh.
  const int interval = std::max(
      updateInterval_, state == PlaybackEngine::State::kPlaying ? kPlayingStatusMillis : kIdleStatusMillis);
  if (!statusTimer_.isActive() || statusTimer_.interval() != interval) statusTimer_.start(interval);
}

void MMControl::OnStatusTimer() {
  PollOutput();
  RestartStatusTimer();
  emit StatusUpdate();
}

}  // namespace zelto
