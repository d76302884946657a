/*
 * Derives the available commands from three facts alone; while playing, only pause, the slider
 * timer and, away from the start, stop are on.
 */
#include "player/enabling.h"

namespace zelto {

bool IsPlayingMode(std::int32_t mode) { return (mode & 0x20E) == 0x20E; }

Enabling EnablingFor(bool loaded, bool playing, bool atStart) {
  Enabling e;
  e.open = !playing;
  e.calibrate = !playing;
  e.play = loaded && !playing;
  e.pause = playing;
  e.stop = loaded && !atStart;
  e.info = loaded && !playing;
  e.options = !playing;
  e.slider = loaded && !playing;
  e.sliderTimer = playing;
  return e;
}

}  // namespace zelto
