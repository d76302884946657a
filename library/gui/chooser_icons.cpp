#include "library/gui/chooser_icons.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace zelto {
namespace {

constexpr int kSize = 16;
const QColor kInk(40, 40, 40);

// A sheet of paper with a folded corner: the song file.
void Sheet(QPainter& p, const QRectF& r) {
  const QPolygonF sheet(
      {r.topLeft(), {r.right() - 3, r.top()}, {r.right(), r.top() + 3}, r.bottomRight(), r.bottomLeft()});
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(sheet);
  p.drawLine(QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 3));
  p.drawLine(QPointF(r.right() - 3, r.top() + 3), QPointF(r.right(), r.top() + 3));
}

// A quaver, the mark of a song.
void Note(QPainter& p, double x, double y, const QColor& colour) {
  p.setPen(QPen(colour, 1.4));
  p.setBrush(colour);
  p.drawEllipse(QPointF(x, y + 7), 2.2, 1.7);
  p.drawLine(QPointF(x + 2, y + 7), QPointF(x + 2, y));
  p.drawLine(QPointF(x + 2, y), QPointF(x + 4.5, y + 2));
}

void Plus(QPainter& p, double cx, double cy, const QColor& colour) {
  p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(cx - 3, cy), QPointF(cx + 3, cy));
  p.drawLine(QPointF(cx, cy - 3), QPointF(cx, cy + 3));
}

void Letters(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, int pixels) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

// The small arrow of the sort images: the order runs downwards.
void SortArrow(QPainter& p) {
  p.setPen(QPen(QColor(30, 90, 170), 1.4));
  p.drawLine(QPointF(13, 2), QPointF(13, 13));
  p.setBrush(QColor(30, 90, 170));
  p.drawPolygon(QPolygonF({{10.5, 10.5}, {15.5, 10.5}, {13, 14.5}}));
}

// A circular arrow; `colour` tells reloading from updating.
void Circle(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({{9.5, 0.5}, {13.5, 3.5}, {9, 6.5}}));
}

void Draw(QPainter& p, int index) {
  switch (index) {
    case 1:  // add a new song: a song and a plus
      Sheet(p, QRectF(1.5, 1.5, 10, 13));
      Note(p, 4, 4, kInk);
      Plus(p, 12, 12, QColor(30, 150, 30));
      break;
    case 2:  // song properties: a song and a pencil
      Sheet(p, QRectF(1.5, 1.5, 10, 13));
      p.setPen(QPen(kInk, 1));
      for (double y = 5.5; y <= 11.5; y += 3) p.drawLine(QPointF(3.5, y), QPointF(8.5, y));
      p.setPen(QPen(QColor(200, 140, 20), 2.5, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(14.5, 6), QPointF(8.5, 12.5));
      p.setPen(QPen(kInk, 1.5));
      p.drawPoint(QPointF(8, 13.5));
      break;
    case 3:  // delete a song: a song struck out in red
      Sheet(p, QRectF(1.5, 1.5, 10, 13));
      Note(p, 4, 4, kInk);
      p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8.5, 8.5), QPointF(14, 14));
      p.drawLine(QPointF(14, 8.5), QPointF(8.5, 14));
      break;
    case 4:  // open a ZLT file: a folder with a song
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(240, 200, 80));
      p.drawRect(QRectF(1.5, 5.5, 13, 9));
      p.drawRect(QRectF(1.5, 3.5, 5, 2));
      Note(p, 6, 6, kInk);
      break;
    case 5:  // convert KAR files: a disc, an arrow, a song
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(150, 150, 175));
      p.drawEllipse(QRectF(0.5, 1.5, 8, 8));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(3.5, 4.5, 2, 2));
      Sheet(p, QRectF(9.5, 6.5, 6, 9));
      p.setPen(QPen(QColor(30, 150, 30), 1.6));
      p.drawLine(QPointF(2, 13), QPointF(7, 13));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 150, 30));
      p.drawPolygon(QPolygonF({{6.5, 10}, {9.5, 13}, {6.5, 16}}));
      break;
    case 6:  // sort by title: letters
      Letters(p, QRectF(0, 0, 11, 16), QStringLiteral("T"), kInk, 13);
      SortArrow(p);
      break;
    case 7:  // sort by author: a singer
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(230, 180, 140));
      p.drawEllipse(QRectF(3, 1.5, 5, 5));
      p.setBrush(QColor(60, 110, 200));
      p.drawChord(QRectF(1, 7.5, 9, 12), 0, 180 * 16);
      SortArrow(p);
      break;
    case 8:  // sort by album: a record
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(30, 30, 30));
      p.drawEllipse(QRectF(0.5, 2.5, 10, 10));
      p.setBrush(QColor(220, 60, 60));
      p.drawEllipse(QRectF(3.5, 5.5, 4, 4));
      SortArrow(p);
      break;
    case 9:  // reload the index: a circular arrow
      Circle(p, QColor(30, 120, 200));
      break;
    case 10:  // update the index: a list with a circular arrow
      Sheet(p, QRectF(1.5, 1.5, 9, 12));
      p.setPen(QPen(kInk, 1));
      for (double y = 4.5; y <= 10.5; y += 3) p.drawLine(QPointF(3.5, y), QPointF(7.5, y));
      p.save();
      p.translate(6, 6);
      p.scale(0.65, 0.65);
      Circle(p, QColor(30, 150, 30));
      p.restore();
      break;
    case 11: {  // a random song: a die
      p.setPen(QPen(kInk, 1));
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 30, 30));
      for (const QPointF c : {QPointF(5, 5), QPointF(8, 8), QPointF(11, 11)}) p.drawEllipse(c, 1.4, 1.4);
      break;
    }
    default:
      break;
  }
}

}  // namespace

QIcon ChooserToolbarImage(int index) {
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  if (index >= 1 && index <= kChooserToolbarImages) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, index);
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace zelto
