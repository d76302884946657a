/*
 * Turns the measured length of the video test into a compensation value and the messages shown to
 * the user. Each function reads the duration in its own way: CompensazioneDa rounds it,
 * DurataTesto writes it to one decimal, and VerdettoCalibratura drops the fraction to choose a
 * band, taking the opening line of the band's first box from DurataTesto. No state is kept, so the
 * calls may come in any order.
 */
#include "player/calibration.h"

#include <cmath>

#include "platform/ui/ui.h"

namespace zelto {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kParagrafo = "\r\n\r\n";
constexpr const char* kConsiglio =
    "\r\n\r\nIt's a good idea to run the video calibration when you change your video resolution.";

}  // namespace

std::string PaginaTest(int i) {
  return std::string("Test page") + kCrLf + "number " + std::to_string(i) + kCrLf + "*******" + kCrLf + "***";
}

std::int32_t CompensazioneDa(float seconds) {
  // Written as a negated comparison so that a NaN duration also gives 0.
  if (!(seconds > 1.0f)) return 0;
  // Dividing by 10 gives the time of one page, and multiplying by 10 turns it into tenths, so the
  // number stays that of the seconds: 3.24 s is 3.24 tenths a page, which rounds to 3 and gives 2.
  const double average = static_cast<double>(seconds) / 10 * 10;
  return static_cast<std::int32_t>(std::floor(average + 0.5) - 1);
}

std::string DurataTesto(float seconds, char separator) {
  // The sign is dropped here and put back later, so negative durations round by size: 3.24 gives
  // 32 tenths, then whole 3 and digit 2.
  const double tenths = std::floor(std::fabs(static_cast<double>(seconds)) * 10 + 0.5);
  const auto whole = static_cast<long long>(tenths / 10);
  const auto digit = static_cast<int>(tenths - static_cast<double>(whole) * 10);
  // A duration that rounds to nothing still shows a digit, so the user never reads a bare
  // separator.
  if (tenths == 0) return std::string("0") + separator + "0";
  // The zero case has already returned, so a tiny negative such as -0.04 reads "0.0" without a
  // minus sign.
  std::string text = seconds < 0 ? "-" : "";
  if (whole != 0) text += std::to_string(whole);
  text += separator;
  if (digit != 0) text += static_cast<char>('0' + digit);
  return text;
}

Verdetto VerdettoCalibratura(float seconds, char separator) {
  // With the fraction gone, the integer bounds below leave no gaps: 2.96 is in the 1 to 2 band,
  // although its text rounds to "3.".
  const double s = std::floor(static_cast<double>(seconds));
  const std::string head = "Test duration: " + DurataTesto(seconds, separator) + " seconds." + kCrLf;
  Verdetto v;
  if (s == 0) {
    v.boxes.push_back({head +
                           "Good! System performances are perfect, there's plenty of CPU power to use, so "
                           "no compensation is needed." +
                           kConsiglio,
                       vbInformation});
  } else if (s >= 1 && s <= 2) {
    v.boxes.push_back(
        {head + "System performances are good, you can run Zelto with just a little compensation!" +
             kConsiglio,
         vbInformation});
  } else if (s >= 3 && s <= 4) {
    v.boxes.push_back({head +
                           "System performances are almost good and you can run Zelto, but some songs may "
                           "not have a perfect synchronization." +
                           kConsiglio,
                       vbInformation});
  } else if (s >= 5 && s <= 8) {
    v.boxes.push_back({head +
                           "System performances are a bit low to let Zelto have a perfect synchronization: "
                           "Zelto will try to compensate the delays, but some songs will probably not show "
                           "a good synchronization." +
                           kConsiglio,
                       vbInformation});
  } else if (s >= 9 && s <= 14) {
    v.beep = true;
    v.boxes.push_back({head +
                           "WARNING! System performances are too low to let Zelto show the words in "
                           "synchrony with the music!" +
                           kParagrafo +
                           "You can increase the program speed by resizing the Window size, and/or reducing "
                           "the screen colour depth." +
                           kParagrafo +
                           "The program will however try to compensate the lack of speed, but this will not "
                           "be enough.",
                       vbCritical});
  } else if (s >= 15 && s <= 999) {
    v.beep = true;
    v.boxes.push_back({head +
                           "WARNING! ATTENZIONE! System performances are very low, Zelto will not be able to "
                           "show the words in synchrony with the music!" +
                           kParagrafo + "Possible reasons:" + kCrLf + "- too many screen colors;" + kCrLf +
                           "- a slow VGA card or inadequate video device drivers;" + kCrLf + "- a slow CPU",
                       vbCritical});
    // This second box follows the first in the vector, and that order is the order of showing.
    v.boxes.push_back({std::string("Please correct the problem, or Zelto won't run properly.") + kParagrafo +
                           "With the current configuration the program won't be able to play Karaoke.",
                       vbCritical});
  }
  // A negative duration, one of 1000 s or more, or NaN matches no band and leaves without a box or
  // a beep.
  return v;
}

}  // namespace zelto
