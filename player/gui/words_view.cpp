/*
 * Keeps the drawn words in an off-screen image and copies the exposed part to the widget at each
 * paint. A caller sets position and colour, then prints; positions arrive in twips and become
 * pixels only when drawing. Measuring and printing split lines the same way and use the same font,
 * so a position worked out from the measurements fits what is drawn. A font change affects later
 * prints only, as the image holds finished pixels.
 */
#include "player/gui/words_view.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <algorithm>

#include "platform/text/ansi.h"
#include "platform/widgets/font_probe.h"
#include "platform/widgets/rgb_colour.h"
#include "platform/widgets/twips.h"
#include "store/zlt_format.h"

namespace zelto {
namespace {

QString ScreenText(const std::string& ansi) { return QString::fromUtf8(AnsiToUtf8(ansi)); }

// The lines of a text broken at CR LF.
std::vector<std::string> LinesOf(const std::string& text) {
  // The result has at least one line: an empty text gives one empty line, and a break at the very
  // end adds an empty last one.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t brk = text.find(kFineRiga, start);
    lines.push_back(text.substr(start, brk == std::string::npos ? std::string::npos : brk - start));
    if (brk == std::string::npos) return lines;
    start = brk + kFineRiga.size();
  }
}

}  // namespace

WordsView::WordsView(QWidget* parent) : QWidget(parent) {
  // Qt need not erase the widget before painting, because the image covers it entirely.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setObjectName("Parole");
  UpdateFont();
  Fill();
}

// Changing the background also discards the drawn words, so the caller has to print them again.
void WordsView::SetBackColor(std::int32_t colour) {
  backColour_ = colour;
  Cls();
}

void WordsView::Cls() {
  drawn_.clear();
  Fill();
  update();
}

void WordsView::Fill() {
  // A hidden widget gets its resize event only when shown, so clearing must be able to resize the
  // image itself. The minimum of 1 x 1 avoids a null image, on which a QPainter can't draw.
  if (image_.size() != size()) image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image_.fill(ColourFromRgbValue(backColour_));
}

void WordsView::SetCurrentXY(int x, int y) {
  currentX_ = x;
  currentY_ = y;
}

void WordsView::SetForeColor(std::int32_t colour) { foreColour_ = colour; }

// A line break in the text starts a new line at the left edge, one line lower, as the classic
// drawing box's Print did (a page of more than four lines keeps the rest in its last line).
void WordsView::Print(const std::string& text) {
  // An empty text is recorded too, though it paints nothing. The current position doesn't advance,
  // so another Print without SetCurrentXY starts at the same point.
  drawn_.push_back({currentX_, currentY_, foreColour_, text});
  if (text.empty()) return;
  const QFontMetrics metrics(font());
  int px = TwipsToPixelsX(currentX_);
  int py = TwipsToPixelsY(currentY_);
  QPainter painter(&image_);
  painter.setFont(font());
  painter.setPen(ColourFromRgbValue(foreColour_));
  bool first = true;
  for (const std::string& line : LinesOf(text)) {
    if (!first) {
      px = 0;
      py += metrics.height();
    }
    first = false;
    const QString screen = ScreenText(line);
    // drawText expects the baseline, so adding the ascent makes the current y the top of the line.
    painter.drawText(QPoint(px, py + metrics.ascent()), screen);
    // The extra width repaints glyphs that reach beyond their advance.
    update(QRect(px, py, metrics.horizontalAdvance(screen) + metrics.maxWidth(), metrics.height()));
  }
}

double WordsView::TextWidth(const std::string& text) {
  const QFontMetrics metrics(font());
  int widest = 0;
  for (const std::string& line : LinesOf(text))
    widest = std::max(widest, metrics.horizontalAdvance(ScreenText(line)));
  return PixelsToTwipsX(widest);
}

double WordsView::TextHeight(const std::string& text) {
  const QFontMetrics metrics(font());
  return PixelsToTwipsY(metrics.height() * static_cast<int>(LinesOf(text).size()));
}

void WordsView::SetFontName(const std::string& name) {
  fontName_ = name;
  UpdateFont();
}

void WordsView::SetFontSize(float points) {
  // Stores the realised size, so FontSize() may differ from the size requested.
  fontSize_ = RealisedPointSize(points, LogicalDpiY());
  UpdateFont();
}

void WordsView::SetFontBold(bool bold) {
  bold_ = bold;
  UpdateFont();
}

void WordsView::UpdateFont() { setFont(RealisedFont(fontName_, fontSize_, bold_, LogicalDpiY())); }

double WordsView::Width() const { return PixelsToTwipsX(width()); }
double WordsView::Height() const { return PixelsToTwipsY(height()); }
void WordsView::SetHeight(double twips) { resize(width(), std::max(0, TwipsToPixelsY(twips))); }
void WordsView::SetTop(double twips) { move(x(), TwipsToPixelsY(twips)); }

void WordsView::paintEvent(QPaintEvent* event) {
  {
    // The inner block ends the painter before the callback runs.
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
  }
  if (onPainted) onPainted();
}

void WordsView::resizeEvent(QResizeEvent* /*event*/) {
  // What was drawn stays where it was; new room shows the background.
  const QImage old = image_;
  // `old` still holds the previous pixels after this assignment. Shrinking cuts off what no longer
  // fits, and growing again doesn't bring it back.
  image_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image_.fill(ColourFromRgbValue(backColour_));
  QPainter painter(&image_);
  painter.drawImage(0, 0, old);
}

// Pressing another button while the left one is held cancels the click.
void WordsView::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

// The base class would handle this as a further press, and the second release would then count as
// a click.
void WordsView::mouseDoubleClickEvent(QMouseEvent* event) {
  pressed_ = false;
  event->accept();
}

void WordsView::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && onClick) onClick();
}

}  // namespace zelto
