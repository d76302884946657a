#pragma once
// Fonts as the classic drawing surfaces realise them: a requested point size becomes a whole
// number of pixels, and the size read back is that height in points (8 pt at 96 DPI gives
// 11 pixels, read back as 8.25 pt).

#include <string>

#include <QFont>

namespace zelto {

// The pixel height a point size is realised at (at least 1).
int RealisedPixelSize(float points, double dpi);
// The point size a requested size reads back as.
float RealisedPointSize(float points, double dpi);

// A font of `family` at the realised size of `points`, bold or not. The pixel size is set
// explicitly so that measuring and drawing agree with the size read back.
QFont RealisedFont(const std::string& family, float points, bool bold, double dpi);

// True when the desktop's font configuration names a family of its own to draw in place of
// `family` (UTF-8), as the metric twins stand in for the classic fonts ("Liberation Sans" for
// "Arial"). False for a family the desktop has itself, and for one it only replaces by its
// general fallback for any unknown name.
bool DrawnThroughStandIn(const std::string& family);

}  // namespace zelto
