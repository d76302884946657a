#pragma once
// Whether the main window's losing the focus pauses the song. Times are seconds.

namespace zelto {

// How long after a command of the player started or raised another program (the volume
// control, the browser with a help page) that program's taking the focus still counts as
// asked for: a browser may take a few seconds to come up.
inline constexpr double kSecondiFocusCeduto = 10;

struct FocusLoss {
  bool playing = false;
  // Another window of the player took the focus: a dialog, a message box, About, the song
  // information, the chooser.
  bool toPlayerWindow = false;
  // Seconds since a command handed the focus to another program it started or raised; negative
  // when no command did since the main window last had the focus.
  double sinceHandOver = -1;
};

// Only the user's switching to another program pauses a playing song; the player's own
// windows, and the program a command has just brought up, leave it playing.
bool PausaPerFocusPerso(const FocusLoss& loss);

}  // namespace zelto
