// The drawing keeps to a 256-unit square, the same as the scalable icon's, and is scaled to
// the picture asked for.
#include "player/gui/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace zelto {
namespace {

// Paints in 256-unit coordinates and relies on the caller to scale the painter. Later shapes cover
// earlier ones, so the tile has to come first.
void DrawIcon(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient tile(0, 8, 0, 248);
  tile.setColorAt(0, QColor(0x2a, 0x52, 0xbe));
  tile.setColorAt(1, QColor(0x0b, 0x16, 0x40));
  p.setPen(Qt::NoPen);
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);

  // The microphone: head, cradle, stem and foot.
  p.setPen(QPen(QColor(0x9a, 0xa0, 0xb8), 4));
  p.setBrush(QColor(0xe8, 0xe8, 0xf0));
  p.drawRoundedRect(QRectF(92, 36, 56, 104), 28, 28);
  QPen white(QColor(255, 255, 255), 10, Qt::SolidLine, Qt::RoundCap);
  p.setPen(white);
  p.setBrush(Qt::NoBrush);
  // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so this is the
  // lower half of the circle. Its lowest point, (120, 168), is where the stem starts.
  p.drawArc(QRectF(72, 72, 96, 96), 180 * 16, 180 * 16);
  p.drawLine(QPointF(120, 168), QPointF(120, 204));
  p.drawLine(QPointF(88, 206), QPointF(152, 206));

  // The note.
  const QColor gold(0xff, 0xcc, 0x33);
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  p.save();
  // Moving the origin to the head's centre makes the tilt turn the ellipse about itself; restore
  // then returns to icon coordinates for the stem.
  p.translate(188, 186);
  p.rotate(-20);
  p.drawEllipse(QPointF(0, 0), 20, 14);
  p.restore();
  p.drawRect(QRectF(198, 84, 9, 100));
  QPainterPath flag;
  flag.moveTo(207, 84);
  flag.quadTo(240, 100, 230, 136);
  flag.quadTo(226, 112, 207, 108);
  flag.closeSubpath();
  p.drawPath(flag);
}

}  // namespace

QImage IconaProgramma(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the corners outside the tile are never painted.
  image.fill(Qt::transparent);
  QPainter p(&image);
  // The axes scale separately, so a picture that is not square stretches the drawing: 44 x 40 uses
  // 0.171875 across and 0.15625 down.
  p.scale(width / 256.0, height / 256.0);
  DrawIcon(p);
  return image;
}

// Draws each size afresh instead of shrinking one picture. QPixmap needs the application object to
// exist first, which IconaProgramma, using only QImage, does not.
QIcon IconaFinestra() {
  QIcon icon;
  for (int size : kDimensioniIcona) icon.addPixmap(QPixmap::fromImage(IconaProgramma(size, size)));
  return icon;
}

QImage SfondoSplash() {
  QImage image(kSfondoSplashLarghezza, kSfondoSplashAltezza, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, kSfondoSplashLarghezza, kSfondoSplashAltezza);
  sky.setColorAt(0, QColor(0xdc, 0xe6, 0xf8));
  sky.setColorAt(0.6, QColor(0xa8, 0xbe, 0xe8));
  sky.setColorAt(1, QColor(0x6e, 0x8c, 0xd0));
  // Covers the whole picture, so no earlier fill is needed.
  p.fillRect(image.rect(), sky);

  // A soft light behind the product name.
  QRadialGradient glow(QPointF(300, 100), 220);
  glow.setColorAt(0, QColor(255, 255, 255, 150));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(image.rect(), glow);

  // A stave running across the lower part, with a few notes on it.
  p.setPen(QPen(QColor(40, 60, 130, 70), 1.5));
  for (int line = 0; line < 5; ++line) {
    // The lines fall at 196, 205, 214, 223 and 232; the note heads below sit on these or about
    // midway between two.
    const double y = 196 + line * 9;
    p.drawLine(QPointF(0, y), QPointF(kSfondoSplashLarghezza, y + 0.0));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 60, 130, 80));
  const QPointF notes[] = {{150, 223}, {196, 214}, {242, 205}, {288, 214}, {334, 227}, {380, 218}};
  for (const QPointF& n : notes) {
    p.save();
    p.translate(n);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 6.5, 4.5);
    p.restore();
    // The stem ends at the head's right edge, 6.5 from its centre, and is drawn after restore so
    // that it stays upright.
    p.drawRect(QRectF(n.x() + 4.5, n.y() - 30, 2, 29));
  }
  return image;
}

}  // namespace zelto
