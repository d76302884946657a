#include "platform/sequencer/playback_engine.h"

#include <algorithm>
#include <array>

namespace zelto {

namespace {

// The fade that ends a play cut short lasts a hundredth of a second: short enough to be heard
// as the command, long enough to make no click.
constexpr std::int64_t kFadesPerSecond = 100;

}  // namespace

PlaybackEngine::PlaybackEngine(Synth& synth, const AudioOutput& output)
    : synth_(synth),
      output_(output),
      rate_(std::max(1, output.SampleRate())),
      fadeFrames_(std::max<std::int64_t>(1, rate_ / kFadesPerSecond)) {}

void PlaybackEngine::SetEndHandler(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  onEnd_ = std::move(handler);
}

void PlaybackEngine::Load(std::shared_ptr<const Song> song) {
  std::lock_guard lock(mutex_);
  CutLocked();
  song_ = std::move(song);
  state_ = song_ ? State::kStopped : State::kNoSong;
  positionMicros_ = 0;
}

bool PlaybackEngine::Unload() {
  std::lock_guard lock(mutex_);
  const bool cut = state_ == State::kPlaying;
  CutLocked();
  song_.reset();
  state_ = State::kNoSong;
  positionMicros_ = 0;
  restorePending_ = false;
  return cut;
}

PlaybackEngine::PlayResult PlaybackEngine::Play() {
  std::lock_guard lock(mutex_);
  if (state_ == State::kNoSong) return PlayResult::kNoSong;
  if (state_ == State::kPlaying) return PlayResult::kAlreadyPlaying;
  if (positionMicros_ >= song_->lengthMicros) {
    positionMicros_ = song_->lengthMicros;
    state_ = State::kStopped;
    return PlayResult::kAtEnd;
  }
  state_ = State::kPlaying;
  startMicros_ = positionMicros_;
  playFrames_ = 0;
  lastHeard_ = 0;
  lastBlockFrames_ = 0;
  lastRenderMicros_ = output_.TimeSource().NowMicros();
  const auto& events = song_->events;
  cursor_ = static_cast<std::size_t>(
      std::lower_bound(events.begin(), events.end(), startMicros_,
                       [](const TimedMessage& e, std::int64_t t) { return e.micros < t; }) -
      events.begin());
  restorePending_ = true;
  fadeLeft_ = 0;  // the restore resets the synthesizer
  return PlayResult::kStarted;
}

bool PlaybackEngine::Pause() {
  std::lock_guard lock(mutex_);
  if (state_ != State::kPlaying) return false;
  positionMicros_ = PositionLocked();
  CutLocked();
  state_ = State::kPaused;
  restorePending_ = false;
  return true;
}

bool PlaybackEngine::Seek(std::int64_t micros) {
  std::lock_guard lock(mutex_);
  if (state_ == State::kNoSong) return false;
  const bool cut = state_ == State::kPlaying;
  positionMicros_ = std::clamp<std::int64_t>(micros, 0, song_->lengthMicros);
  CutLocked();
  state_ = State::kStopped;
  restorePending_ = false;
  return cut;
}

PlaybackEngine::State PlaybackEngine::GetState() {
  std::lock_guard lock(mutex_);
  return state_;
}

std::shared_ptr<const Song> PlaybackEngine::CurrentSong() {
  std::lock_guard lock(mutex_);
  return song_;
}

std::int64_t PlaybackEngine::PositionMicros() {
  std::lock_guard lock(mutex_);
  return PositionLocked();
}

std::int64_t PlaybackEngine::LengthMicros() {
  std::lock_guard lock(mutex_);
  return song_ ? song_->lengthMicros : 0;
}

// Frames heard since the play started: rendered less the output's latency, plus the time the
// device has been playing the last block, never more than was rendered, never going back.
std::int64_t PlaybackEngine::HeardFramesLocked() {
  const std::int64_t latency = output_.LatencyFrames();
  const std::int64_t since = std::max<std::int64_t>(0, output_.TimeSource().NowMicros() - lastRenderMicros_);
  const std::int64_t flowing = std::min(lastBlockFrames_, since * rate_ / 1000000);
  std::int64_t heard = std::clamp<std::int64_t>(playFrames_ - latency + flowing, 0, playFrames_);
  heard = std::max(heard, lastHeard_);
  lastHeard_ = heard;
  return heard;
}

std::int64_t PlaybackEngine::PositionLocked() {
  if (state_ != State::kPlaying) return positionMicros_;
  const std::int64_t micros = startMicros_ + HeardFramesLocked() * 1000000 / rate_;
  return std::min(micros, song_->lengthMicros);
}

// The first frame (counted from the start of the play) at or after `micros`.
std::int64_t PlaybackEngine::FrameOfLocked(std::int64_t micros) const {
  const std::int64_t offset = std::max<std::int64_t>(0, micros - startMicros_);
  return (offset * rate_ + 999999) / 1000000;
}

// Puts every channel where the file has it at the start of the play: a fresh synthesizer, then
// every message before that moment except those that belong to notes. Pitch bend and channel
// pressure only keep their last value, so only the last of each is sent.
void PlaybackEngine::RestoreLocked() {
  synth_.Reset();
  const auto& events = song_->events;
  std::array<std::size_t, 16> lastBend, lastPressure;
  lastBend.fill(events.size());
  lastPressure.fill(events.size());
  for (std::size_t i = 0; i < cursor_; ++i) {
    const MidiMessage& m = events[i].message;
    if (m.IsSysEx()) continue;
    if (m.Command() == 0xE0) lastBend[static_cast<std::size_t>(m.Channel())] = i;
    if (m.Command() == 0xD0) lastPressure[static_cast<std::size_t>(m.Channel())] = i;
  }
  for (std::size_t i = 0; i < cursor_; ++i) {
    const MidiMessage& m = events[i].message;
    if (m.IsNoteMessage()) continue;
    if (!m.IsSysEx()) {
      const auto channel = static_cast<std::size_t>(m.Channel());
      if (m.Command() == 0xE0 && lastBend[channel] != i) continue;
      if (m.Command() == 0xD0 && lastPressure[channel] != i) continue;
    }
    synth_.Send(m);
  }
}

void PlaybackEngine::CutLocked() {
  notesOffPending_ = true;
  if (state_ == State::kPlaying || !quiet_) fadeLeft_ = fadeFrames_;
}

bool PlaybackEngine::Idle() {
  std::lock_guard lock(mutex_);
  return state_ != State::kPlaying && quiet_ && fadeLeft_ == 0 && !notesOffPending_;
}

// Not playing: the fade of a play cut short, the last notes ringing after the end, or nothing.
void PlaybackEngine::RenderStoppedLocked(float* left, float* right, int frames) {
  int done = 0;
  if (fadeLeft_ > 0) {
    const int n = static_cast<int>(std::min<std::int64_t>(frames, fadeLeft_));
    RenderSynth(left, right, 0, n);
    if (left && right) {
      for (int i = 0; i < n; ++i) {
        const float gain = static_cast<float>(fadeLeft_ - i) / static_cast<float>(fadeFrames_);
        left[i] *= gain;
        right[i] *= gain;
      }
    }
    fadeLeft_ -= n;
    done = n;
    if (fadeLeft_ == 0) {
      synth_.Reset();
      quiet_ = true;
    }
  }
  if (done < frames && !quiet_) {
    RenderSynth(left, right, done, frames - done);
    done = frames;
    quiet_ = synth_.Quiet();
  }
  if (done < frames && left && right) {
    std::fill(left + done, left + frames, 0.0f);
    std::fill(right + done, right + frames, 0.0f);
  }
}

void PlaybackEngine::RenderSynth(float* left, float* right, int offset, int frames) {
  if (frames <= 0) return;
  if (left && right) {
    synth_.Render(left + offset, right + offset, frames);
  } else {
    synth_.Render(nullptr, nullptr, frames);
  }
}

void PlaybackEngine::Render(float* left, float* right, int frames) {
  if (frames <= 0) return;
  std::function<void()> onEnd;
  {
    std::lock_guard lock(mutex_);
    lastRenderMicros_ = output_.TimeSource().NowMicros();
    lastBlockFrames_ = frames;
    if (notesOffPending_) {
      synth_.AllNotesOff();
      notesOffPending_ = false;
    }
    if (state_ == State::kPlaying && restorePending_) {
      RestoreLocked();
      restorePending_ = false;
    }
    if (state_ != State::kPlaying) {
      RenderStoppedLocked(left, right, frames);
      return;
    }
    quiet_ = false;
    // Send each event at its own frame: render up to it, send it, go on.
    const auto& events = song_->events;
    int done = 0;
    while (done < frames) {
      const std::int64_t now = playFrames_ + done;
      while (cursor_ < events.size() && FrameOfLocked(events[cursor_].micros) <= now) {
        synth_.Send(events[cursor_].message);
        ++cursor_;
      }
      std::int64_t chunk = frames - done;
      if (cursor_ < events.size()) chunk = std::min(chunk, FrameOfLocked(events[cursor_].micros) - now);
      RenderSynth(left, right, done, static_cast<int>(chunk));
      done += static_cast<int>(chunk);
    }
    playFrames_ += frames;
    const std::int64_t heard = std::max<std::int64_t>(0, playFrames_ - output_.LatencyFrames());
    if (startMicros_ + heard * 1000000 / rate_ >= song_->lengthMicros) {
      // The end of the music has been heard.
      positionMicros_ = song_->lengthMicros;
      state_ = State::kStopped;
      synth_.AllNotesOff();
      onEnd = onEnd_;
    }
  }
  if (onEnd) onEnd();
}

}  // namespace zelto
