#pragma once
// The processor time a process has used, all its threads together, as the kernel counts it in
// /proc/PID/stat (user plus system time), and the share of one core over a stretch of time.

#include <sys/types.h>

#include <chrono>

namespace zelto::bench {

// Seconds of processor time used by `pid` so far; -1 when it cannot be read (the process is gone).
double ProcessCpuSeconds(pid_t pid);

// Measures one process over one stretch: Start, wait, Percent.
class CpuShare {
 public:
  explicit CpuShare(pid_t pid) : pid_(pid) {}
  void Start();
  // Percent of one core since Start; -1 when the process could not be read.
  double Percent() const;

 private:
  pid_t pid_;
  double cpu0_ = -1;
  std::chrono::steady_clock::time_point wall0_;
};

}  // namespace zelto::bench
