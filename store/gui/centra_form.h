#pragma once
// Centring a window on the screen, in twips as the classic forms did it.

#include <QSize>

class QWidget;

namespace zelto {

// Moves a top-level window so that its outer frame is centred on the primary screen, keeping
// its size; not clamped, so a window larger than the screen gets a negative left or top.
void CentraForm(QWidget& window);

// The same for a window whose outer size is about to be `outerPixels` (a window centred at its
// design size before it is laid out).
void CentraForm(QWidget& window, QSize outerPixels);

}  // namespace zelto
