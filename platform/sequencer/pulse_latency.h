#pragma once
// Asks a PulseAudio server, a few times a second, how long the sound of this process's
// FluidSynth stream takes from the server to the ear: the data the server holds for the
// stream plus the latency of the sink it plays on. FluidSynth's PulseAudio driver keeps its
// stream to itself, and the server chooses the real buffer (it grows it after an underrun),
// so only the server knows what the player's position must subtract.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace zelto {

class PulseLatencyProbe {
 public:
  // Connects to `server` ("" for the desktop's own) in the background; never blocks.
  explicit PulseLatencyProbe(const std::string& server);
  ~PulseLatencyProbe();
  PulseLatencyProbe(const PulseLatencyProbe&) = delete;
  PulseLatencyProbe& operator=(const PulseLatencyProbe&) = delete;

  // The server's last answer in microseconds, or -1 while there is none.
  std::int64_t LatencyMicros() const { return latency_.load(); }
  // True once the server, reached before, has gone away (its connection closed).
  bool ServerGone() const { return gone_.load(); }

 private:
  struct Loop;
  std::unique_ptr<Loop> loop_;
  std::atomic<std::int64_t> latency_{-1};
  std::atomic<bool> gone_{false};
};

}  // namespace zelto
