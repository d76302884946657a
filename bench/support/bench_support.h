#pragma once
// What the benchmarks share: a Ui that answers every box by its default button, a timer in
// milliseconds, the peak memory of the process, a database directory of their own and the
// choice of the short form.
//
// Every benchmark takes "--short": a small library or a short song, so that a run of every
// benchmark (scripts/bench-short) shows that each still works; its figures are not judged.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "platform/ui/ui.h"
#include "store/settings.h"

namespace zelto::bench {

// Whether the benchmark was asked for its short form.
inline bool ShortForm(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--short") return true;
  return false;
}

// Prints each message, counts it and answers it with its default button; `onDoEvents` serves
// the window events where a benchmark has windows.
class QuietUi : public Ui {
 public:
  std::function<void()> onDoEvents;
  int shown = 0;

  int MsgBox(const std::string& text, int style, const std::string&) override {
    ++shown;
    std::fprintf(stderr, "message: %s\n", text.c_str());
    return DefaultAnswer(style);
  }
  int MousePointer() const override { return pointer_; }
  void SetMousePointer(int shape) override { pointer_ = shape; }
  void DoEvents() override {
    if (onDoEvents) onDoEvents();
  }

 private:
  int pointer_ = vbDefault;
};

// How long `f` takes, in milliseconds.
template <class F>
double Time(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The largest resident size the process has had, in KiB.
inline long PeakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// What an interrupted benchmark (Ctrl+C, SIGTERM as a timeout sends it, SIGHUP) undoes before it
// ends as the signal would end it: the audio servers it started are stopped and its scratch
// folders removed. The handler uses only calls that are safe in it (open, read, kill, fork,
// exec, wait), on paths copied beforehand.
class Interruption {
 public:
  // The server whose pid `pidFile` holds is stopped; `Forget` with the same path undoes that.
  static void StopServerOf(const std::string& pidFile) { Add(pidFiles_, pidFile); }
  // The folder is removed with everything in it.
  static void RemoveFolder(const std::string& dir) { Add(folders_, dir); }
  static void Forget(const std::string& path) {
    for (auto* table : {&pidFiles_, &folders_})
      for (Path& p : *table)
        if (path == p.data()) p[0] = '\0';
  }

 private:
  using Path = std::array<char, 4096>;
  using Table = std::array<Path, 4>;

  static void Add(Table& table, const std::string& path) {
    if (path.size() >= sizeof(Path)) return;
    for (Path& p : table) {
      if (p[0] != '\0') continue;
      std::memcpy(p.data(), path.c_str(), path.size() + 1);
      Install();
      return;
    }
  }

  static void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction act {};
    act.sa_handler = &Interruption::Handle;
    sigemptyset(&act.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &act, nullptr);
  }

  static void Handle(int signal) {
    for (const Path& p : pidFiles_) {
      const int fd = p[0] != '\0' ? ::open(p.data(), O_RDONLY | O_CLOEXEC) : -1;
      if (fd < 0) continue;
      char digits[32];
      const ssize_t n = ::read(fd, digits, sizeof digits);
      ::close(fd);
      pid_t pid = 0;
      for (ssize_t i = 0; i < n && digits[i] >= '0' && digits[i] <= '9'; ++i)
        pid = pid * 10 + (digits[i] - '0');
      if (pid > 0) ::kill(pid, SIGTERM);
    }
    for (const Path& p : folders_) {
      if (p[0] == '\0') continue;
      const pid_t child = ::fork();
      if (child == 0) {
        ::execl("/bin/rm", "rm", "-rf", "--", p.data(), static_cast<char*>(nullptr));
        ::_exit(127);
      }
      if (child > 0) ::waitpid(child, nullptr, 0);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
  }

  static inline Table pidFiles_{};
  static inline Table folders_{};
};

// A fresh database directory "Karaoke" in a folder of its own under the system's temporary
// folder, made Config.OpenDir; removed with everything in it at the end, or when the benchmark
// is interrupted.
class ScratchDatabase {
 public:
  explicit ScratchDatabase(const std::string& name) {
    std::random_device rd;
    root = std::filesystem::temp_directory_path() / ("zelto-" + name + "-" + std::to_string(rd()));
    db = root / "Karaoke";
    std::filesystem::create_directories(db);
    Interruption::RemoveFolder(root.string());
    Config.OpenDir = db.string() + "/";
  }
  ~ScratchDatabase() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    Interruption::Forget(root.string());
  }
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  std::filesystem::path root;
  std::filesystem::path db;
};

}  // namespace zelto::bench
