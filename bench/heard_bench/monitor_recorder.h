#pragma once
// Records a PulseAudio source (the monitor of the null sink the player plays into) as mono
// float samples, and keeps, for the samples read, the time at which the server says each was
// heard: after every read the stream's latency as the server reports it (negative for a
// monitor, whose data leaves the sink ahead of its playing time) gives the steady-clock time
// of the next sample.

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace zelto::bench {

class MonitorRecorder {
 public:
  MonitorRecorder() = default;
  ~MonitorRecorder();
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  // Connects to `server` and records `source` at `rate`; "" on success, else why not.
  std::string Start(const std::string& server, const std::string& source, int rate);
  void Stop();

  std::vector<float> Samples();
  // When sample `index` was heard (steady clock, microseconds), from what the reads around it
  // said (see the .cpp).
  double HeardMicros(double index);
  // The recording stream's latencies as reported (microseconds; negative: ahead).
  std::vector<double> ReportedLatencies();

 private:
  static void OnContextState(pa_context* context, void* self);
  static void OnStreamState(pa_stream* stream, void* self);
  static void OnRead(pa_stream* stream, std::size_t bytes, void* self);

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  int rate_ = 44100;
  std::mutex mutex_;
  std::vector<float> samples_;
  // For each read: the samples before the next one, and when that one was heard.
  std::vector<double> anchorSamples_, anchorMicros_;
  std::vector<double> latencies_;  // as reported, microseconds
};

}  // namespace zelto::bench
