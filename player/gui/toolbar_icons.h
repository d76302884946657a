#pragma once
// The pictures of the main window, drawn by the program itself: the nine 16-pixel toolbar
// icons (open, information, calibration, options, web site, volume, play, pause, stop), the
// three 140 x 40 frames of the logo animation and the still logo.

#include <QIcon>
#include <QPixmap>

namespace zelto {

inline constexpr int kIconeToolbar = 9;
inline constexpr int kFotogrammiLogo = 3;

// Icon 1 to 9 of the toolbar's image list.
QIcon IconaToolbar(int index);
// Frame 1 to 3 of the logo animation.
QPixmap FotogrammaLogoImmagine(int frame);
// The logo the window shows at design.
QPixmap LogoFermo();

}  // namespace zelto
