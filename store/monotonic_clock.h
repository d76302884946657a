#pragma once
// A clock that only moves forward, read in seconds with a fraction; handed to the waits so
// that tests can drive time themselves.

#include <chrono>

namespace zelto {

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  // Seconds since an arbitrary fixed start; never goes back and never wraps.
  virtual double Seconds() const = 0;
};

// The machine's steady clock.
class SteadyMonotonicClock : public MonotonicClock {
 public:
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace zelto
