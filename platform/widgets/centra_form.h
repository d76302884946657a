#pragma once
// Centring a window on the screen, in twips as the classic forms did it.

#include "store/common.h"

class QWidget;

namespace zelto {

// Moves a top-level window so that its outer frame is centred on the primary screen, keeping
// its size; not clamped, so a window larger than the screen gets a negative left or top.
void CentraForm(QWidget& window);

}  // namespace zelto
