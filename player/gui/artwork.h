#pragma once
// The program's own pictures beside the toolbar icons and the logo: its icon (a microphone and
// a note on a blue tile, drawn at any size; assets/icons/zelto-player.svg is the same drawing)
// and the splash window's background of 492 x 265 pixels.

#include <QIcon>
#include <QImage>

namespace zelto {

inline constexpr int kSfondoSplashLarghezza = 492;
inline constexpr int kSfondoSplashAltezza = 265;
// The icon sizes installed beside the scalable one.
inline constexpr int kDimensioniIcona[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon drawn into a `width` x `height` picture (the splash shows it at 44 x 40).
QImage IconaProgramma(int width, int height);
// The window icon, at every installed size.
QIcon IconaFinestra();
// The splash window's background.
QImage SfondoSplash();

}  // namespace zelto
