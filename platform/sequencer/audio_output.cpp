/*
 * Provides the time sources and waits for rendering, a pacer for device threads, and two outputs
 * that render on the caller's thread. RenderPacer needs BeforeBlock and AfterBlock around each
 * render, because the time from one block's end to the next one's start shows whether the device
 * itself waited. SilentClockOutput turns elapsed clock time into frames when polled, and
 * ManualOutput renders on request; both do nothing without a source.
 */
#include "platform/sequencer/audio_output.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

namespace zelto {

std::int64_t SteadyClock::NowMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

const SteadyClock& SteadyClock::Instance() {
  static const SteadyClock clock;
  return clock;
}

void SteadySleeper::SleepUntil(std::int64_t micros) {
  const std::int64_t now = SteadyClock::Instance().NowMicros();
  if (micros > now) std::this_thread::sleep_for(std::chrono::microseconds(micros - now));
}

SteadySleeper& SteadySleeper::Instance() {
  static SteadySleeper sleeper;
  return sleeper;
}

void ManualSleeper::SleepUntil(std::int64_t micros) {
  waits_.fetch_add(1);
  if (micros > clock_.NowMicros()) clock_.Set(micros);
}

// The rate is at least 1 because BeforeBlock divides by it.
RenderPacer::RenderPacer(const Clock& clock, Sleeper& sleeper, int sampleRate)
    : clock_(clock), sleeper_(sleeper), rate_(std::max(1, sampleRate)) {}

void RenderPacer::BeforeBlock(int frames, int aheadFrames) {
  const std::int64_t now = clock_.NowMicros();
  const std::int64_t ahead = std::max(0, aheadFrames);
  const bool first = !started_;
  if (first) {
    started_ = true;
    startMicros_ = now;
  }
  const std::int64_t dueFrames = taken_ - ahead;
  if (dueFrames > 0) {
    // Rounded up so a wait never ends early: 1536 due frames at 44100 Hz give 34830 microseconds.
    const std::int64_t due = startMicros_ + (dueFrames * 1000000 + rate_ - 1) / rate_;
    // A device that kept the last block for a quarter of its length or more plays at its own
    // pace and is full now: it is right, not our clock, so the count starts again from here.
    const bool deviceWaited = !first && (now - afterBlockMicros_) * rate_ >= lastBlockFrames_ * 250000;
    if (due > now && deviceWaited) {
      // Moves the start so that the due frames fall due now, adding no sleep to the device's own
      // wait.
      startMicros_ = now - dueFrames * 1000000 / rate_;
    } else if (due > now) {
      sleeper_.SleepUntil(due);
    }
  }
  lastBlockFrames_ = std::max(0, frames);
  taken_ += lastBlockFrames_;
}

void RenderPacer::AfterBlock() { afterBlockMicros_ = clock_.NowMicros(); }

Status SilentClockOutput::Start(RenderSource& source) {
  source_ = &source;
  last_ = clock_.NowMicros();
  return Status::Ok();
}

void SilentClockOutput::Poll() {
  if (!source_) return;
  const std::int64_t now = clock_.NowMicros();
  std::int64_t frames = now - last_;
  // If the clock reads earlier than before, last_ stays, so no span is rendered twice.
  last_ = std::max(last_, now);
  while (frames > 0) {
    // Render takes an int, so a gap beyond INT_MAX microseconds (about 36 minutes) is split.
    const int chunk = static_cast<int>(std::min<std::int64_t>(frames, INT_MAX));
    source_->Render(nullptr, nullptr, chunk);
    frames -= chunk;
  }
}

Status ManualOutput::Start(RenderSource& source) {
  source_ = &source;
  return Status::Ok();
}

void ManualOutput::Render(int frames, int blockFrames) {
  if (!source_ || blockFrames <= 0) return;
  blockL_.resize(static_cast<std::size_t>(blockFrames));
  blockR_.resize(static_cast<std::size_t>(blockFrames));
  while (frames > 0) {
    const int n = std::min(frames, blockFrames);
    // Clearing keeps the previous block's samples out when the source writes nothing.
    std::fill(blockL_.begin(), blockL_.end(), 0.0f);
    std::fill(blockR_.begin(), blockR_.end(), 0.0f);
    source_->Render(blockL_.data(), blockR_.data(), n);
    if (keep_) {
      // Only n samples are kept: 1000 frames in blocks of 512 append 512, then 488.
      left_.insert(left_.end(), blockL_.begin(), blockL_.begin() + n);
      right_.insert(right_.end(), blockR_.begin(), blockR_.begin() + n);
    }
    frames -= n;
  }
}

}  // namespace zelto
