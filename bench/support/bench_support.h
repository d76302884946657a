#pragma once
// What the benchmarks share: a Ui that answers every box by its default button, a timer in
// milliseconds, the peak memory of the process and a database directory of their own.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "platform/ui/ui.h"
#include "store/settings.h"

namespace zelto::bench {

// Prints each message and answers it with its default button; `onDoEvents` serves the window
// events where a benchmark has windows.
class QuietUi : public Ui {
 public:
  std::function<void()> onDoEvents;

  int MsgBox(const std::string& text, int style, const std::string&) override {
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

// A fresh database directory "Karaoke" in a folder of its own under the system's temporary
// folder, made Config.OpenDir; removed with everything in it at the end.
class ScratchDatabase {
 public:
  explicit ScratchDatabase(const std::string& name) {
    std::random_device rd;
    root = std::filesystem::temp_directory_path() / ("zelto-" + name + "-" + std::to_string(rd()));
    db = root / "Karaoke";
    std::filesystem::create_directories(db);
    Config.OpenDir = db.string() + "/";
  }
  ~ScratchDatabase() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  std::filesystem::path root;
  std::filesystem::path db;
};

}  // namespace zelto::bench
