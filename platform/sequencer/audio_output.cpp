#include "platform/sequencer/audio_output.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace zelto {

std::int64_t SteadyClock::NowMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

const SteadyClock& SteadyClock::Instance() {
  static const SteadyClock clock;
  return clock;
}

Status SilentClockOutput::Start(RenderSource& source) {
  source_ = &source;
  last_ = clock_.NowMicros();
  return Status::Ok();
}

void SilentClockOutput::Poll() {
  if (!source_) return;
  const std::int64_t now = clock_.NowMicros();
  std::int64_t frames = now - last_;
  last_ = std::max(last_, now);
  while (frames > 0) {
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
    std::fill(blockL_.begin(), blockL_.end(), 0.0f);
    std::fill(blockR_.begin(), blockR_.end(), 0.0f);
    source_->Render(blockL_.data(), blockR_.data(), n);
    if (keep_) {
      left_.insert(left_.end(), blockL_.begin(), blockL_.begin() + n);
      right_.insert(right_.end(), blockR_.begin(), blockR_.begin() + n);
    }
    frames -= n;
  }
}

}  // namespace zelto
