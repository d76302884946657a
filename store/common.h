#pragma once
// Small helpers shared by the windows and modules: centring a window, a wait that keeps the
// interface alive, counted text replacement and the trailing separator of a directory path.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "platform/ui/ui.h"
#include "store/monotonic_clock.h"

namespace zelto {

// Where a window goes to stand centred on the screen (all in twips). Not clamped: a window
// larger than the screen gets a negative left or top.
struct FormOrigin {
  float left = 0;
  float top = 0;
};
FormOrigin CentraForm(float screenWidth, float screenHeight, float formWidth, float formHeight);

// Waits `secs` seconds, serving window events meanwhile. The start is the clock's reading
// rounded to the nearest second (halves to even), so the wait lasts between secs - 0.5 and
// secs + 0.5 seconds; a negative `secs` returns at once.
void AttendiSecondi(std::int16_t secs, const MonotonicClock& clock, Ui& ui);

// Replaces every occurrence of `find` in `text`, left to right and without searching the
// inserted text again, and answers the number of replacements. Letter case matters. Positions
// and the count are 16-bit: a match beyond position 32767, a resume position past it or a
// count past 32767 fails with kErrOverflow, leaving `text` with the replacements made so far.
// An empty `find` replaces nothing.
Result<std::int16_t> SostituisciTesto(std::string& text, std::string_view find, std::string_view repl);

// `path` with the directory separator appended when it does not already end in one.
std::string AggiungiBackslash(std::string path);

}  // namespace zelto
