#pragma once
// The font names the options dialog lists: the desktop's own families and, where the desktop
// draws the configured font through a stand-in of its own, that font under its configured name.
// Names are Windows-1252 texts, as the settings keep them.

#include <string>
#include <vector>

namespace zelto {

// Where the configured font `configured` goes among the desktop's `families` (in their order):
// before the first family that sorts after it, letter case aside. -1 when it is not added:
// the desktop has a family of exactly that name, or it draws the font through no stand-in
// (an unknown name only gets the general fallback, and is shown unchosen).
int PostoFontSostituito(const std::vector<std::string>& families, const std::string& configured,
                        bool drawnThroughStandIn);

}  // namespace zelto
