/*
 * Paints the toolbar icons and logo pictures in code, so no image files are loaded for them. Each
 * picture is drawn with a QPainter into an in-memory QImage, which is then converted to a pixmap.
 * Icons start from a transparent square, while the logos start from solid black. The still logo
 * and the animation frames share one drawing routine, in which the frame number selects the colour
 * of the name and the height of the note.
 */
#include "player/gui/toolbar_icons.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zelto {
namespace {

constexpr int kIconSize = 16;
constexpr int kLogoWidth = 140;
constexpr int kLogoHeight = 40;

// The outline pen is set once for all icons, and cases that need another pen replace it. An index
// outside 1 to 9 draws nothing, which leaves the icon fully transparent.
void DrawIcon(QPainter& p, int index) {
  const QColor ink(40, 40, 40);
  p.setPen(QPen(ink, 1));
  switch (index) {
    case 1:  // open: a folder
      p.setBrush(QColor(240, 200, 80));
      p.drawRect(1, 5, 13, 9);
      p.drawRect(1, 3, 5, 2);
      break;
    case 2:  // song information: an "i" in a circle
      p.setBrush(QColor(60, 110, 200));
      p.drawEllipse(1, 1, 13, 13);
      p.setPen(QPen(Qt::white, 2));
      p.drawPoint(8, 4);
      p.drawLine(8, 7, 8, 11);
      break;
    case 3:  // video calibration: a screen with a ruler mark
      p.setBrush(QColor(200, 220, 240));
      p.drawRect(1, 2, 13, 9);
      p.drawLine(5, 13, 10, 13);
      p.setPen(QPen(QColor(200, 40, 40), 1));
      // Draws four ruler marks, at x = 3, 6, 9 and 12.
      for (int x = 3; x <= 12; x += 3) p.drawLine(x, 8, x, 10);
      break;
    case 4:  // options: sliders
      p.drawLine(2, 4, 13, 4);
      p.drawLine(2, 8, 13, 8);
      p.drawLine(2, 12, 13, 12);
      p.setBrush(QColor(80, 160, 80));
      p.drawRect(4, 2, 3, 4);
      p.drawRect(9, 6, 3, 4);
      p.drawRect(6, 10, 3, 4);
      break;
    case 5:  // web site: a globe
      p.setBrush(QColor(90, 170, 230));
      p.drawEllipse(1, 1, 13, 13);
      p.drawEllipse(4, 1, 7, 13);
      p.drawLine(1, 8, 14, 8);
      break;
    case 6: {  // volume: a loudspeaker
      p.setBrush(QColor(90, 90, 90));
      const QPolygonF speaker({{2, 6}, {5, 6}, {9, 2}, {9, 14}, {5, 10}, {2, 10}});
      p.drawPolygon(speaker);
      p.setBrush(Qt::NoBrush);
      // Qt counts arc angles in sixteenths of a degree from three o'clock, so this arc runs from
      // -60 to +60 degrees and bulges to the right.
      p.drawArc(8, 4, 6, 8, -60 * 16, 120 * 16);
      break;
    }
    case 7: {  // play
      p.setBrush(QColor(40, 160, 40));
      const QPolygonF play({{4, 2}, {13, 8}, {4, 14}});
      p.drawPolygon(play);
      break;
    }
    case 8:  // pause
      p.setBrush(QColor(40, 90, 180));
      p.drawRect(3, 2, 3, 12);
      p.drawRect(9, 2, 3, 12);
      break;
    case 9:  // stop
      p.setBrush(QColor(190, 40, 40));
      p.drawRect(3, 3, 10, 10);
      break;
    default:
      break;
  }
}

QPixmap DrawLogo(int frame) {
  QImage image(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 0));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font("DejaVu Sans");
  // A size in pixels keeps the name in proportion to the fixed canvas whatever the screen's
  // resolution.
  font.setPixelSize(24);
  font.setBold(true);
  p.setFont(font);
  // The still logo (frame 0) and the frames of the animation differ in the colour of the name
  // and in where the note stands.
  static const QColor kName[] = {QColor(0, 128, 128), QColor(0, 160, 160), QColor(255, 255, 255),
                                 QColor(0, 200, 200)};
  // The table has four entries, so `frame` must be 0 to 3; both callers ensure this.
  p.setPen(kName[frame]);
  p.drawText(QRect(40, 0, 100, kLogoHeight), Qt::AlignVCenter | Qt::AlignLeft, "Zelto");
  // Frames 1, 2 and 3 give -4, 0 and 4. As y grows downwards, frame 1 has the note highest, and
  // frame 2 has it where the still logo does.
  const int lift = frame == 0 ? 0 : (frame - 2) * 4;
  p.setPen(QPen(QColor(255, 200, 0), 2));
  p.setBrush(QColor(255, 200, 0));
  p.drawEllipse(QPointF(16, 28 + lift), 6, 4.5);
  p.drawLine(QPointF(21.5, 28 + lift), QPointF(21.5, 8 + lift));
  p.drawLine(QPointF(21.5, 8 + lift), QPointF(29, 13 + lift));
  return QPixmap::fromImage(image);
}

}  // namespace

QIcon IconaToolbar(int index) {
  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawIcon(p, index);
  p.end();
  return QIcon(QPixmap::fromImage(image));
}

QPixmap FotogrammaLogoImmagine(int frame) {
  // A number out of range, such as 0 or 4, gives frame 1, so the still logo can't be obtained from
  // here.
  return DrawLogo(frame < 1 || frame > kFotogrammiLogo ? 1 : frame);
}

QPixmap LogoFermo() { return DrawLogo(0); }

}  // namespace zelto
