/*
 * Checks how a measured calibration time becomes a compensation number, a printed duration and a
 * verdict made of message boxes. CompensazioneDa and VerdettoCalibratura each take the same
 * seconds, and the verdict's text opens with what DurataTesto prints for them. The tables are
 * built around the edges where a result changes, and a last test compares complete message texts.
 * No state is shared, so the tests can run in any order.
 */
#include "player/calibration.h"

#include <gtest/gtest.h>

#include "platform/ui/ui.h"

namespace zelto {
namespace {

// The seconds are rounded with halves going up, then one is taken off and the result is held at
// zero. So 12.5 becomes 13 and then 12, 3.49 becomes 3 and then 2, and 0.0 would give -1 but
// yields 0.
TEST(Calibration, CompensationIsTheAveragePageTimeInTenthsLessOne) {
  const struct {
    float seconds;
    std::int32_t expected;
  } cases[] = {{0.0f, 0},  {0.5f, 0},   {1.0f, 0},    {1.2f, 0},      {1.5f, 1},
               {3.49f, 2}, {12.5f, 12}, {14.99f, 14}, {1000.0f, 999}, {2.6f, 2}};
  for (const auto& c : cases) EXPECT_EQ(CompensazioneDa(c.seconds), c.expected) << c.seconds;
}

// The single decimal is rounded before the text is built. A zero before or after the separator is
// dropped while the separator stays, so 0.46 prints ".5" and 3.0 prints "3.". A value that rounds
// to zero is the exception and keeps both digits without a sign: -0.04 gives "0.0". Rounding can
// carry over, as 9.96 to "10.".
TEST(Calibration, DurationIsWrittenAsTheFormatWithOneOptionalDecimal) {
  const struct {
    float seconds;
    char separator;
    const char* expected;
  } cases[] = {{3.24f, '.', "3.2"},  {0.46f, '.', ".5"},   {0.04f, '.', "0.0"},     {0.0f, ',', "0,0"},
               {0.05f, '.', ".1"},   {-0.04f, '.', "0.0"}, {3.0f, '.', "3."},       {0.46f, ',', ",5"},
               {12.5f, ',', "12,5"}, {14.99f, '.', "15."}, {1000.0f, '.', "1000."}, {9.96f, '.', "10."}};
  for (const auto& c : cases)
    EXPECT_EQ(DurataTesto(c.seconds, c.separator), c.expected) << c.seconds << " " << c.separator;
}

// Lines are parted by CR LF, with none after the last. The rows of asterisks keep their length
// when the number grows to two digits.
TEST(Calibration, TestPagesHaveFourLines) {
  EXPECT_EQ(PaginaTest(1), "Test page\r\nnumber 1\r\n*******\r\n***");
  EXPECT_EQ(PaginaTest(10), "Test page\r\nnumber 10\r\n*******\r\n***");
}

constexpr const char* kAdvice =
    "\r\n\r\nIt's a good idea to run the video calibration when you change your video resolution.";

// A band includes its lower limit and excludes its upper one: 2.99 is still good, 3.0 is almost
// good. Negative times and those from 1000 up give no boxes and no beep.
TEST(Calibration, EveryBandHasItsVerdict) {
  const struct {
    float seconds;
    bool beep;
    int boxes;
    int style;
    const char* starts;  // the text after the head
    bool advice;
  } cases[] = {
      {0.0f, false, 1, vbInformation, "Good! System performances are perfect", true},
      {0.99f, false, 1, vbInformation, "Good! System performances are perfect", true},
      {1.0f, false, 1, vbInformation, "System performances are good, you can run", true},
      {2.99f, false, 1, vbInformation, "System performances are good, you can run", true},
      {3.0f, false, 1, vbInformation, "System performances are almost good", true},
      {4.99f, false, 1, vbInformation, "System performances are almost good", true},
      {5.0f, false, 1, vbInformation, "System performances are a bit low", true},
      {8.99f, false, 1, vbInformation, "System performances are a bit low", true},
      {9.0f, true, 1, vbCritical, "WARNING! System performances are too low", false},
      {14.99f, true, 1, vbCritical, "WARNING! System performances are too low", false},
      {15.0f, true, 2, vbCritical, "WARNING! ATTENZIONE! System performances are very low", false},
      {999.9f, true, 2, vbCritical, "WARNING! ATTENZIONE! System performances are very low", false},
      {1000.0f, false, 0, 0, "", false},
      {-0.5f, false, 0, 0, "", false},
  };
  for (const auto& c : cases) {
    const Verdetto v = VerdettoCalibratura(c.seconds, '.');
    EXPECT_EQ(v.beep, c.beep) << c.seconds;
    // This has to stop the test on a mismatch, because boxes[0] is read below.
    ASSERT_EQ(static_cast<int>(v.boxes.size()), c.boxes) << c.seconds;
    if (c.boxes == 0) continue;
    // The band follows the unrounded time: 14.99 and 15.0 both print "15.", yet the first gets one
    // box and the second two.
    const std::string head = "Test duration: " + DurataTesto(c.seconds, '.') + " seconds.\r\n";
    const std::string& text = v.boxes[0].text;
    EXPECT_EQ(text.substr(0, head.size()), head) << c.seconds;
    EXPECT_EQ(text.substr(head.size(), std::string(c.starts).size()), c.starts) << c.seconds;
    const std::string advice(kAdvice);
    // The size test comes first because the subtraction is unsigned and would wrap round for a
    // text shorter than the advice.
    EXPECT_EQ(text.size() > advice.size() && text.substr(text.size() - advice.size()) == advice, c.advice)
        << c.seconds;
    EXPECT_EQ(v.boxes[0].style, c.style) << c.seconds;
  }
}

TEST(Calibration, TheLowestBandsSayWhyAndWhatToDo) {
  const Verdetto tooLow = VerdettoCalibratura(9.5f, ',');
  EXPECT_EQ(
      tooLow.boxes[0].text,
      "Test duration: 9,5 seconds.\r\n"
      "WARNING! System performances are too low to let Zelto show the words in synchrony with the music!"
      "\r\n\r\nYou can increase the program speed by resizing the Window size, and/or reducing the screen "
      "colour depth.\r\n\r\nThe program will however try to compensate the lack of speed, but this will "
      "not be enough.");
  const Verdetto veryLow = VerdettoCalibratura(15.0f, '.');
  EXPECT_EQ(
      veryLow.boxes[0].text,
      "Test duration: 15. seconds.\r\n"
      "WARNING! ATTENZIONE! System performances are very low, Zelto will not be able to show the words in "
      "synchrony with the music!\r\n\r\nPossible reasons:\r\n- too many screen colors;\r\n- a slow VGA card "
      "or inadequate video device drivers;\r\n- a slow CPU");
  // Comparing the whole box covers its style too, which the band table checks only for the first
  // box.
  EXPECT_EQ(veryLow.boxes[1],
            (VerdettoBox{"Please correct the problem, or Zelto won't run properly.\r\n\r\nWith the current "
                         "configuration the program won't be able to play Karaoke.",
                         vbCritical}));
  EXPECT_EQ(
      VerdettoCalibratura(0.46f, '.').boxes[0].text,
      std::string("Test duration: .5 seconds.\r\nGood! System performances are perfect, there's plenty of "
                  "CPU power to use, so no compensation is needed.") +
          kAdvice);
}

}  // namespace
}  // namespace zelto
