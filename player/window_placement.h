#pragma once
// Where the main window opens from the placement stored at its last closing. Pixels; a screen
// is given by its available area (the desktop without its panels and docks).

#include <vector>

namespace zelto {

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// The window frame's thickness around the window's inner area.
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// `stored` is the placement as the window keeps it: the top-left corner of its frame and the
// size of its inner area; the answer is of the same kind. A placement that lies wholly on one
// of `screens` as it is stored (so also every one saved from a window wholly on a screen) is
// kept exactly. Any other is brought onto the nearest screen (the one its frame covers most,
// else the one closest to it; the first of equals): its size bounded by that screen's area, at
// least one pixel each way, and moved the least that puts its whole frame, `frame` around the
// inner area, on it. Without screens the placement is kept.
PixelRect PlaceOnScreen(const PixelRect& stored, const FrameMargins& frame,
                        const std::vector<PixelRect>& screens);

}  // namespace zelto
