#pragma once
// The video calibration test's rules: the prompt, the ten test pages, the compensation that a
// measured duration gives and the verdict shown to the user. Durations are seconds, the
// compensation tenths of a second.

#include <cstdint>
#include <string>
#include <vector>

namespace zelto {

inline constexpr const char* kMsgCalibratura =
    "Zelto will now perform the video calibration test.\r\n\r\n"
    "The calibration helps the program to compensate the CPU and video speed to get the best possible "
    "performance on this system.\r\n\r\n"
    "Please close any application that may slow down your PC (e.g. DOS shells, schedule programs and any "
    "printing), and click on OK.";

// Pages drawn and measured by the test.
inline constexpr int kPagineTest = 10;

// Test page `i`: "Test page", "number i", seven and then three asterisks, one line each.
std::string PaginaTest(int i);

// The average page time in tenths of a second, rounded half up, less one; 0 for a test of one
// second or less.
std::int32_t CompensazioneDa(float seconds);

// The duration as the format "###.#" writes it: rounded to one decimal, no whole part when it
// is 0, always the separator, and the tenths digit only when it is not 0 (3.24 "3.2", 0.46
// ".5", 3.0 "3."); a duration that rounds to 0 is "0.0", never the separator alone.
std::string DurataTesto(float seconds, char separator);

// One message box of the verdict.
struct VerdettoBox {
  std::string text;
  int style = 0;
  bool operator==(const VerdettoBox&) const = default;
};

struct Verdetto {
  bool beep = false;
  std::vector<VerdettoBox> boxes;  // in the order shown; none for a duration outside 0 to 999 s
  bool operator==(const Verdetto&) const = default;
};

// What the user is told after a test of `seconds`, by band of its whole seconds.
Verdetto VerdettoCalibratura(float seconds, char separator);

}  // namespace zelto
