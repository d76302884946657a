// The program's random generator.
#include "store/random_generator.h"

#include <cstring>
#include <random>

namespace zelto {
namespace {

std::mt19937_64& Generator() {
  // One shared state for all the functions below; until Randomize runs it has the default seed and
  // repeats the same sequence.
  static std::mt19937_64 generator;
  return generator;
}

}  // namespace

void Randomize(double seed) {
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof seed);
  // Copying the bits lets fractions of the seed count.
  std::memcpy(&bits, &seed, sizeof bits);
  Generator().seed(bits);
}

double Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator()); }

std::int32_t RandomPosition(std::int32_t n) {
  if (n <= 1) return 0;
  return std::uniform_int_distribution<std::int32_t>(0, n - 1)(Generator());
}

}  // namespace zelto
