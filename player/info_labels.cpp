/*
 * Turns caption text into what the screen shows by consuming access-key markers; a lone trailing
 * "&" stays visible.
 */
#include "player/info_labels.h"

namespace zelto {

std::string TestoEtichetta(const std::string& caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" gives "&", "&x" gives "x"
    shown += caption[i];
  }
  return shown;
}

}  // namespace zelto
