#include "bench/play_cost_bench/process_cpu.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace zelto::bench {

double ProcessCpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return -1;
  // The command name (field 2) is in parentheses and may hold blanks: count from its end.
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  double utime = -1, stime = -1;
  // Fields 3 onwards: utime is field 14, stime field 15.
  for (int n = 3; n <= 15 && fields >> field; ++n) {
    if (n == 14) utime = std::stod(field);
    if (n == 15) stime = std::stod(field);
  }
  if (utime < 0 || stime < 0) return -1;
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void CpuShare::Start() {
  cpu0_ = ProcessCpuSeconds(pid_);
  wall0_ = std::chrono::steady_clock::now();
}

double CpuShare::Percent() const {
  const double cpu = ProcessCpuSeconds(pid_);
  if (cpu < 0 || cpu0_ < 0) return -1;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0_).count();
  return wall > 0 ? 100.0 * (cpu - cpu0_) / wall : 0;
}

}  // namespace zelto::bench
