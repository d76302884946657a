/*
 * Pauses unless the focus stayed in the player or left within 10 seconds of a hand-over.
 */
#include "player/focus_loss.h"

namespace zelto {

bool PausaPerFocusPerso(const FocusLoss& loss) {
  if (!loss.playing || loss.toPlayerWindow) return false;
  const bool handedOver = loss.sinceHandOver >= 0 && loss.sinceHandOver <= kSecondiFocusCeduto;
  return !handedOver;
}

}  // namespace zelto
