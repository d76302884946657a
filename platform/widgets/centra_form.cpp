/*
 * Measures the outer frame in twips, has the CentraForm overload for plain sizes work out the
 * origin, and moves the window there in pixels.
 */
#include "platform/widgets/centra_form.h"

#include <QWidget>

#include "platform/widgets/twips.h"

namespace zelto {

void CentraForm(QWidget& window) {
  const QRect frame = window.frameGeometry();
  const FormOrigin at = CentraForm(
      static_cast<float>(ScreenWidthTwips()), static_cast<float>(ScreenHeightTwips()),
      static_cast<float>(PixelsToTwipsX(frame.width())), static_cast<float>(PixelsToTwipsY(frame.height())));
  // For a top-level window move() places the frame's corner, which matches the frame measured
  // above.
  window.move(TwipsToPixelsX(at.left), TwipsToPixelsY(at.top));
}

}  // namespace zelto
