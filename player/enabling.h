#pragma once
// Which transport commands the player offers in each state. The state is never stored: it is
// read from the sequencer control each time (loaded = a file name is set, playing = the mode
// says play or record).

#include <cstdint>
#include <string>

namespace zelto {

// Mode masked with 0x20E equals 0x20E: the play (526) and record (527) modes.
bool IsPlayingMode(std::int32_t mode);

struct Enabling {
  bool open = false;         // mnuFileLoad, button 1
  bool calibrate = false;    // mnuVisCalibratura, button 4
  bool play = false;         // mnuSoundPlay, button 9
  bool pause = false;        // mnuSoundPause, button 10
  bool stop = false;         // mnuSoundStop, button 11
  bool info = false;         // mnuVisInfo, button 2
  bool options = false;      // button 5 only; the Options menu entry is never touched
  bool slider = false;       // sldPosition
  bool sliderTimer = false;  // tmrSlider runs exactly while playing
  bool operator==(const Enabling&) const = default;
};

// `atStart` is true when the position is 0.
Enabling EnablingFor(bool loaded, bool playing, bool atStart);

}  // namespace zelto
