// The preview box of the options dialog: drawing in twips into a kept image.
#include "options/gui/options_preview.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "platform/text/ansi.h"
#include "platform/widgets/font_probe.h"
#include "platform/widgets/rgb_colour.h"
#include "platform/widgets/twips.h"

namespace zelto {

// Draws into a kept image rather than straight on the widget: Print renders text into image_ and
// records it in drawn_, and paintEvent copies that image inside the border. Print uses the font,
// position and colour set beforehand and does not advance the position. Cls empties both the image
// and the record.
PreviewBox::PreviewBox(QWidget* parent) : QFrame(parent) {
  setObjectName("Parole");
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  Fill();
}

// Changing the colour also wipes the drawing, so it has to come before any Print meant to stay.
void PreviewBox::SetBackColor(std::int32_t colour) {
  backColour_ = colour;
  Cls();
}

void PreviewBox::Cls() {
  ++clears_;
  drawn_.clear();
  Fill();
  update();
}

void PreviewBox::Fill() {
  // At least 1 by 1, because a QPainter cannot open on an empty image.
  const QSize inside = contentsRect().size().expandedTo(QSize(1, 1));
  if (image_.size() != inside) image_ = QImage(inside, QImage::Format_RGB32);
  image_.fill(ColourFromRgbValue(backColour_));
}

void PreviewBox::SetFont(const std::string& name, float points, bool bold) {
  QFrame::setFont(RealisedFont(AnsiToUtf8(name), points, bold, LogicalDpiY()));
}

double PreviewBox::TextWidth(const std::string& text) {
  return PixelsToTwipsX(QFontMetrics(font()).horizontalAdvance(QString::fromUtf8(AnsiToUtf8(text))));
}

double PreviewBox::ScaleWidth() const { return PixelsToTwipsX(contentsRect().width()); }

void PreviewBox::SetCurrentXY(int x, int y) {
  currentX_ = x;
  currentY_ = y;
}

void PreviewBox::SetForeColor(std::int32_t colour) { foreColour_ = colour; }

void PreviewBox::Print(const std::string& text) {
  drawn_.push_back({currentX_, currentY_, foreColour_, text});
  QPainter painter(&image_);
  painter.setFont(font());
  painter.setPen(ColourFromRgbValue(foreColour_));
  const int px = TwipsToPixelsX(currentX_);
  const int py = TwipsToPixelsY(currentY_);
  // drawText takes the baseline, so the ascent is added to make currentY_ the top of the text.
  painter.drawText(QPoint(px, py + QFontMetrics(font()).ascent()), QString::fromUtf8(AnsiToUtf8(text)));
  update();
}

void PreviewBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), image_);
}

void PreviewBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // What was drawn stays where it was; new room shows the background.
  const QImage old = image_;
  // Shrinking crops the old picture for good, while drawn_ still lists its texts.
  image_ = QImage(contentsRect().size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image_.fill(ColourFromRgbValue(backColour_));
  QPainter painter(&image_);
  painter.drawImage(0, 0, old);
}

}  // namespace zelto
