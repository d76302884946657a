/*
 * Overwrites both buffers with silence, or touches neither when one is null.
 */
#include "platform/sequencer/synth.h"

#include <algorithm>

namespace zelto {

void NullSynth::Render(float* left, float* right, int frames) {
  if (!left || !right || frames <= 0) return;
  std::fill(left, left + frames, 0.0f);
  std::fill(right, right + frames, 0.0f);
}

}  // namespace zelto
