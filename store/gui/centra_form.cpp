/*
 * Converts the window's outer pixel size to twips, has the helper of store/common.h work out the
 * origin there, and converts that back to pixels for the move.
 */
#include "store/gui/centra_form.h"

#include <QWidget>

#include "platform/widgets/twips.h"
#include "store/common.h"

namespace zelto {

void CentraForm(QWidget& window) { CentraForm(window, window.frameGeometry().size()); }

void CentraForm(QWidget& window, QSize outerPixels) {
  const FormOrigin at =
      CentraForm(static_cast<float>(ScreenWidthTwips()), static_cast<float>(ScreenHeightTwips()),
                 static_cast<float>(PixelsToTwipsX(outerPixels.width())),
                 static_cast<float>(PixelsToTwipsY(outerPixels.height())));
  window.move(TwipsToPixelsX(at.left), TwipsToPixelsY(at.top));
}

}  // namespace zelto
