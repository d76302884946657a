#pragma once
// The rounding rule of every conversion of a real number to a whole one in this program.

#include <cmath>

namespace zelto {

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double x) {
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
  return std::round(x);
}

}  // namespace zelto
