/*
 * Formats whole seconds as minutes and seconds, and rounds milliseconds to whole seconds.
 */
#include "player/time_format.h"

#include "store/number_text.h"

namespace zelto {

std::string FormattaTempo(std::int32_t seconds) {
  // Minutes round down, so the rest is always 0 to 59.
  std::int64_t minutes = seconds / 60;
  // Division truncates toward zero, so -5 first gives 0 minutes; lowering that to -1 leaves a rest
  // of 55.
  if (seconds % 60 != 0 && seconds < 0) --minutes;
  const std::int64_t rest = seconds - 60 * minutes;
  std::string text = std::to_string(minutes);
  text += "' ";
  text += static_cast<char>('0' + rest / 10);
  text += static_cast<char>('0' + rest % 10);
  text += '"';
  return text;
}

std::int32_t SecondsFromMs(std::int32_t ms) { return static_cast<std::int32_t>(RoundHalfEven(ms / 1000.0)); }

}  // namespace zelto
