// The configured font among the font names of the options dialog.
#include "options/font_names.h"

#include <algorithm>

#include "platform/text/ansi.h"

namespace zelto {

// Yields an insertion index from 0 to families.size(), or -1 for no insertion.
int PostoFontSostituito(const std::vector<std::string>& families, const std::string& configured,
                        bool drawnThroughStandIn) {
  if (!drawnThroughStandIn || configured.empty()) return -1;
  if (std::find(families.begin(), families.end(), configured) != families.end()) return -1;
  const std::string key = AnsiLower(configured);
  // A name equal but for case is passed over: "Arial" among "arial", "Verdana" gives 1. With none
  // greater, the index is families.size().
  const auto after = std::find_if(families.begin(), families.end(),
                                  [&](const std::string& f) { return AnsiLower(f) > key; });
  return static_cast<int>(after - families.begin());
}

}  // namespace zelto
