#pragma once
// What the benchmarks share: a Ui that answers every box by its default button, a timer in
// milliseconds and the peak memory of the process.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/ui/ui.h"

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

}  // namespace zelto::bench
