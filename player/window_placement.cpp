// The main window's placement brought onto a screen. Sums are worked out in 64 bits, since a
// stored placement may hold any 32-bit numbers.
#include "player/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace zelto {
namespace {

struct Span {
  std::int64_t left, top, right, bottom;  // right and bottom just outside
};

Span Outer(const PixelRect& r, const FrameMargins& f) {
  const std::int64_t left = r.left;
  const std::int64_t top = r.top;
  return {left, top, left + f.left + std::int64_t{r.width} + f.right,
          top + f.top + std::int64_t{r.height} + f.bottom};
}

Span Area(const PixelRect& s) {
  return {s.left, s.top, std::int64_t{s.left} + s.width, std::int64_t{s.top} + s.height};
}

bool Inside(const Span& w, const Span& s) {
  return w.left >= s.left && w.top >= s.top && w.right <= s.right && w.bottom <= s.bottom;
}

std::int64_t Overlap(const Span& a, const Span& b) {
  const std::int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const std::int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The gap between two rectangles, squared (0 when they touch or overlap); a double, as the
// square of a gap of 2^32 pixels passes the 64 bits.
double GapSquared(const Span& a, const Span& b) {
  const double dx = static_cast<double>(std::max<std::int64_t>({0, b.left - a.right, a.left - b.right}));
  const double dy = static_cast<double>(std::max<std::int64_t>({0, b.top - a.bottom, a.top - b.bottom}));
  return dx * dx + dy * dy;
}

// The nearest start of a length `size` to `at` within [low, high).
int Clamp(std::int64_t at, std::int64_t size, std::int64_t low, std::int64_t high) {
  return static_cast<int>(std::max(low, std::min(at, high - size)));
}

}  // namespace

PixelRect PlaceOnScreen(const PixelRect& stored, const FrameMargins& frame,
                        const std::vector<PixelRect>& screens) {
  if (screens.empty()) return stored;
  const bool sized = stored.width >= 1 && stored.height >= 1;
  for (const PixelRect& s : screens)
    if (sized && Inside(Outer(stored, {}), Area(s))) return stored;

  const Span window = Outer(stored, frame);
  const PixelRect* nearest = &screens.front();
  std::int64_t bestOverlap = -1;
  double bestGap = 0;
  for (const PixelRect& s : screens) {
    const std::int64_t overlap = Overlap(window, Area(s));
    const double gap = GapSquared(window, Area(s));
    if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && gap < bestGap)) {
      nearest = &s;
      bestOverlap = overlap;
      bestGap = gap;
    }
  }

  const Span area = Area(*nearest);
  PixelRect placed;
  placed.width = std::max(1, std::min(stored.width, nearest->width - frame.left - frame.right));
  placed.height = std::max(1, std::min(stored.height, nearest->height - frame.top - frame.bottom));
  placed.left =
      Clamp(stored.left, std::int64_t{frame.left} + placed.width + frame.right, area.left, area.right);
  placed.top =
      Clamp(stored.top, std::int64_t{frame.top} + placed.height + frame.bottom, area.top, area.bottom);
  return placed;
}

}  // namespace zelto
