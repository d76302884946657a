/*
 * Turns the system clock into a local calendar date and prints dates with two-digit fields.
 */
#include "converter/civil_date.h"

#include <ctime>

namespace zelto {
namespace {

// 2024 gives 24; adding 100 keeps negative values in range, so -1 gives 99.
std::string TwoDigits(int value) {
  const int v = ((value % 100) + 100) % 100;
  return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

}  // namespace

CivilDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

std::string DataBreve(const CivilDate& date) {
  return TwoDigits(date.day) + "/" + TwoDigits(date.month) + "/" + TwoDigits(date.year);
}

}  // namespace zelto
