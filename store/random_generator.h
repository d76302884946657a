#pragma once
// The program's one random generator: seeded once at start-up, it serves only the chooser's
// random song.

#include <cstdint>

namespace zelto {

// Seeds the generator (the start-up passes the time of day in seconds).
void Randomize(double seed);
// The next number, from 0 up to but not including 1, uniformly.
double Rnd();
// A position from 0 to n - 1, each equally likely (n >= 1).
std::int32_t RandomPosition(std::int32_t n);

}  // namespace zelto
