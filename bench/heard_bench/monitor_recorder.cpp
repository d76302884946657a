/*
 * Collects audio on PulseAudio's own thread and lets a caller turn a sample's position into the
 * time it was heard. Start connects and waits until the stream is ready; from then on OnRead
 * appends samples and anchors, each pairing a sample count with a clock time, and HeardMicros
 * works from the anchors near a position. The main loop's lock guards the PulseAudio objects,
 * while mutex_ guards the vectors shared with the caller. Stop ends the thread but keeps the
 * vectors, so results can be read after it.
 */
#include "bench/heard_bench/monitor_recorder.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace zelto::bench {

namespace {

double SteadyMicros() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

MonitorRecorder::~MonitorRecorder() { Stop(); }

void MonitorRecorder::OnContextState(pa_context* /*context*/, void* self) {
  pa_threaded_mainloop_signal(static_cast<MonitorRecorder*>(self)->loop_, 0);
}

void MonitorRecorder::OnStreamState(pa_stream* /*stream*/, void* self) {
  pa_threaded_mainloop_signal(static_cast<MonitorRecorder*>(self)->loop_, 0);
}

// Runs on the main loop's thread. Holding mutex_ throughout means a caller finds the anchor and
// latency vectors at equal length.
void MonitorRecorder::OnRead(pa_stream* stream, std::size_t /*bytes*/, void* data) {
  auto* self = static_cast<MonitorRecorder*>(data);
  std::lock_guard lock(self->mutex_);
  while (pa_stream_readable_size(stream) > 0) {
    const void* bytes = nullptr;
    std::size_t size = 0;
    if (pa_stream_peek(stream, &bytes, &size) < 0 || size == 0) break;
    const std::size_t count = size / sizeof(float);
    if (bytes) {
      const auto* f = static_cast<const float*>(bytes);
      self->samples_.insert(self->samples_.end(), f, f + count);
    } else {
      // Silence of the same length keeps later positions in step with the stream.
      self->samples_.insert(self->samples_.end(), count, 0.0f);  // a hole the server left
    }
    // A hole must be dropped too, or the next peek returns it again; an empty buffer has nothing
    // to drop, hence the break above.
    pa_stream_drop(stream);
  }
  pa_usec_t latency = 0;
  int negative = 0;
  // This fails until timing data has arrived; such a read keeps its samples but adds no anchor.
  if (pa_stream_get_latency(stream, &latency, &negative) == 0) {
    const double signedLatency = negative ? -static_cast<double>(latency) : static_cast<double>(latency);
    // The next sample to arrive was heard `latency` ago (or will be, when negative).
    const double next = SteadyMicros() - signedLatency;
    // With a latency of -20000, the sample at this position is heard 20 ms from now.
    self->anchorSamples_.push_back(static_cast<double>(self->samples_.size()));
    self->anchorMicros_.push_back(next);
    self->latencies_.push_back(signedLatency);
  }
}

std::string MonitorRecorder::Start(const std::string& server, const std::string& source, int rate) {
  rate_ = rate;
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) return "no PulseAudio main loop";
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "heard_bench");
  pa_context_set_state_callback(context_, &MonitorRecorder::OnContextState, this);
  if (pa_context_connect(context_, server.empty() ? nullptr : server.c_str(), PA_CONTEXT_NOAUTOSPAWN,
                         nullptr) < 0) {
    return std::string("cannot connect: ") + pa_strerror(pa_context_errno(context_));
  }
  // Taken before the thread starts, so no state change slips in between a check and the wait; the
  // wait releases the lock while it sleeps. The early returns below leave their objects for Stop
  // to free.
  pa_threaded_mainloop_lock(loop_);
  pa_threaded_mainloop_start(loop_);
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) {
      pa_threaded_mainloop_unlock(loop_);
      return std::string("cannot connect: ") + pa_strerror(pa_context_errno(context_));
    }
    pa_threaded_mainloop_wait(loop_);
  }
  const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(rate), 1};
  stream_ = pa_stream_new(context_, "monitor", &spec, nullptr);
  pa_stream_set_state_callback(stream_, &MonitorRecorder::OnStreamState, this);
  pa_stream_set_read_callback(stream_, &MonitorRecorder::OnRead, this);
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<std::uint32_t>(-1);
  // At 44100 this is 220 samples, 880 bytes; the division drops the half sample.
  attr.fragsize = static_cast<std::uint32_t>(rate / 200 * sizeof(float));  // 5 ms
  const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                                    PA_STREAM_AUTO_TIMING_UPDATE);
  if (pa_stream_connect_record(stream_, source.c_str(), &attr, flags) < 0) {
    pa_threaded_mainloop_unlock(loop_);
    return std::string("cannot record: ") + pa_strerror(pa_context_errno(context_));
  }
  for (;;) {
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_READY) break;
    if (!PA_STREAM_IS_GOOD(state)) {
      pa_threaded_mainloop_unlock(loop_);
      return std::string("cannot record: ") + pa_strerror(pa_context_errno(context_));
    }
    pa_threaded_mainloop_wait(loop_);
  }
  pa_threaded_mainloop_unlock(loop_);
  return "";
}

void MonitorRecorder::Stop() {
  if (!loop_) return;
  // Must be called without the loop's lock. Once the thread has ended, no callback can run while
  // the stream and context are released.
  pa_threaded_mainloop_stop(loop_);
  if (stream_) {
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
  }
  if (context_) {
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  pa_threaded_mainloop_free(loop_);
  loop_ = nullptr;
}

std::vector<float> MonitorRecorder::Samples() {
  std::lock_guard lock(mutex_);
  return samples_;
}

// The server sends the monitor a stretch twice when its sink rewinds (to mix in a stream that
// has just started, or after an underrun), so the samples are not a steady count of time: a
// sample is timed by the answers of the reads around it only (the median over 200 ms).
double MonitorRecorder::HeardMicros(double index) {
  std::lock_guard lock(mutex_);
  const double window = 0.1 * rate_;
  std::vector<double> offsets;
  // The binary search relies on anchorSamples_ never decreasing, which holds because samples_ only
  // grows.
  auto first = std::lower_bound(anchorSamples_.begin(), anchorSamples_.end(), index - window);
  for (auto it = first; it != anchorSamples_.end() && *it <= index + window; ++it) {
    const std::size_t i = static_cast<std::size_t>(it - anchorSamples_.begin());
    // Moves each anchor's time to `index`: at 44100, an anchor 441 samples later gives its own
    // time less 10,000 microseconds.
    offsets.push_back(anchorMicros_[i] - (anchorSamples_[i] - index) * 1e6 / rate_);
  }
  if (offsets.empty()) return -1e18;  // never heard: matches no drawing
  std::sort(offsets.begin(), offsets.end());
  return offsets[offsets.size() / 2];
}

std::vector<double> MonitorRecorder::ReportedLatencies() {
  std::lock_guard lock(mutex_);
  return latencies_;
}

}  // namespace zelto::bench
