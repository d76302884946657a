/*
 * Checks the rule that decides whether losing the focus pauses the song.
 */
#include "player/focus_loss.h"

#include <gtest/gtest.h>

namespace zelto {
namespace {

TEST(FocusLoss, OnlySwitchingToAnotherProgramPausesThePlayingSong) {
  const struct {
    const char* what;
    // The fields are whether a song plays, whether the focus stays within the player, and the
    // seconds since it raised another program, with -1 for none. The time limit is inclusive:
    // exactly kSecondiFocusCeduto does not pause, half a second more does.
    FocusLoss loss;
    bool pauses;
  } cases[] = {
      {"another program", {true, false, -1}, true},
      {"not playing", {false, false, -1}, false},
      {"a dialog, message box or the chooser", {true, true, -1}, false},
      {"the player's window while a program was just raised", {true, true, 1}, false},
      {"the mixer just raised", {true, false, 0}, false},
      {"the browser coming up a few seconds later", {true, false, kSecondiFocusCeduto}, false},
      {"another program long after the command", {true, false, kSecondiFocusCeduto + 0.5}, true},
      {"not playing after a command", {false, false, 1}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(PausaPerFocusPerso(c.loss), c.pauses) << c.what;
}

}  // namespace
}  // namespace zelto
