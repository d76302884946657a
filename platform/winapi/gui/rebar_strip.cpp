// The rebar strip's layout and painting.
#include "platform/winapi/gui/rebar_strip.h"

#include <QApplication>
#include <QPainter>
#include <QToolBar>
#include <algorithm>

#include "platform/text/ansi.h"
#include "platform/widgets/rgb_colour.h"

namespace zelto {
namespace {

constexpr int kGripper = 8;  // the gripper at the left of a band
constexpr int kMargin = 2;   // around a band's child
constexpr int kTextGap = 4;  // after a band's text

}  // namespace

// The style bits are kept for painting, and the border bit is used up here: it gives the frame a
// width of 1, which the layout then reads through frameWidth().
RebarStrip::RebarStrip(QWidget* parent, std::uint32_t style) : QFrame(parent), style_(style) {
  setObjectName("rebar");
  // The desktop's colours, whatever the holding window paints itself with.
  QPalette own = QApplication::palette(this);
  // With every resolve bit set, each colour counts as set on the strip itself, so a palette change
  // in the parent does not flow into it.
  own.setResolveMask(~QPalette::ResolveMask{0});
  setPalette(own);
  setAutoFillBackground(true);
  if ((style & WS_BORDER) != 0) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette framed = palette();
    // A plain box frame is drawn in the WindowText colour, so darkening that role darkens the
    // border line.
    framed.setColor(QPalette::WindowText, framed.color(QPalette::Dark));
    setPalette(framed);
  }
  // Behind the controls of its window, which stand on it.
  lower();
}

int RebarStrip::TextWidth(const Band& band) const {
  if (band.ansiText.empty()) return 0;
  return fontMetrics().horizontalAdvance(QString::fromUtf8(AnsiToUtf8(band.ansiText))) + kTextGap;
}

// Bands run left to right and a new row starts only at a band with the break bit, never because
// the width ran out. The result depends on the strip's width but not its height, so Relayout may
// resize the height without going round again.
std::vector<QRect> RebarStrip::BandRects() const {
  std::vector<QRect> rects;
  const int left = frameWidth();
  const int right = width() - frameWidth();
  int x = left;
  int y = frameWidth();
  int rowHeight = 0;
  std::size_t rowStart = 0;
  const auto closeRow = [&](std::size_t end) {
    // A row's height is known only once its last band has been seen, so rectangles start with
    // height 0 and get it here.
    for (std::size_t i = rowStart; i < end; ++i) rects[i].setHeight(rowHeight);
    // The last band of a row takes the rest of it.
    if (end > rowStart) rects[end - 1].setRight(std::max(rects[end - 1].left(), right - 1));
  };
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const Band& b = bands_[i];
    if (i > 0 && (b.style & RBBS_BREAK) != 0) {
      closeRow(i);
      y += rowHeight;
      x = left;
      rowHeight = 0;
      rowStart = i;
    }
    // The larger of the two widths counts: without text, minWidth 24 and width 100 give 8 + 0 +
    // 100 + 4 = 112, and the next band starts 112 pixels further on.
    const int w = kGripper + TextWidth(b) + static_cast<int>(std::max(b.minWidth, b.width)) + 2 * kMargin;
    rects.emplace_back(x, y, w, 0);
    x += w;
    rowHeight = std::max(rowHeight, static_cast<int>(b.minHeight) + 2 * kMargin);
  }
  closeRow(bands_.size());
  return rects;
}

int RebarStrip::NaturalHeight() const {
  if (!bands_.empty()) {
    const std::vector<QRect> rects = BandRects();
    // The last band lies in the last row, and bottom() is the last pixel inside it: with a frame
    // of 1 and one band of minHeight 22, top 1 and height 26 give bottom 26 and a strip 28 high.
    return rects.back().bottom() + 1 + frameWidth();
  }
  int framed = 2 * frameWidth();
  if (parentWidget() != nullptr) {
    for (QToolBar* bar : parentWidget()->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
      if (!bar->isHidden() && bar->y() == y()) framed = std::max(framed, bar->height());
    }
  }
  return framed;
}

void RebarStrip::Place(int x, int y, int w) {
  // The move comes before Relayout, because a strip without bands compares its new y with that of
  // the toolbars.
  move(x, y);
  resize(std::max(w, 0), height());
  Relayout();
}

void RebarStrip::Relayout() {
  const std::vector<QRect> rects = BandRects();
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    QWidget* child = bands_[i].child;
    if (child == nullptr) continue;
    const QRect r = rects[i];
    const int before = kGripper + TextWidth(bands_[i]) + kMargin;
    // In a band 300 wide at left 0 without text, the child starts at 10 and is 288 wide. It keeps
    // its own minHeight at the top of a taller row.
    child->setGeometry(r.left() + before, r.top() + kMargin, std::max(r.width() - before - kMargin, 0),
                       static_cast<int>(bands_[i].minHeight));
  }
  const int h = NaturalHeight();
  if (h != height()) resize(width(), h);
  update();
}

bool RebarStrip::Insert(int position, Band band) {
  if (position < -1) return false;
  if (band.child != nullptr) {
    // Qt hides a widget when its parent changes, so it has to be shown again.
    band.child->setParent(this);
    band.child->show();
  }
  const auto at = position == -1 || position >= static_cast<int>(bands_.size()) ? bands_.end()
                                                                                : bands_.begin() + position;
  bands_.insert(at, std::move(band));
  Relayout();
  return true;
}

bool RebarStrip::Delete(int position) {
  if (position < 0 || position >= static_cast<int>(bands_.size())) return false;
  // The child of a deleted band stays a child of the strip, hidden.
  if (bands_[static_cast<std::size_t>(position)].child != nullptr)
    bands_[static_cast<std::size_t>(position)].child->hide();
  bands_.erase(bands_.begin() + position);
  Relayout();
  return true;
}

// The pointer holds until the next Insert or Delete, and changes made through it reach the layout
// only with Relayout.
RebarStrip::Band* RebarStrip::At(int position) {
  if (position < 0 || position >= static_cast<int>(bands_.size())) return nullptr;
  return &bands_[static_cast<std::size_t>(position)];
}

void RebarStrip::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  const std::vector<QRect> rects = BandRects();
  for (std::size_t i = 0; i < bands_.size(); ++i) {
    const Band& b = bands_[i];
    const QRect r = rects[i];
    p.fillRect(r, ColourFromRgbValue(static_cast<std::int32_t>(b.back)));
    if ((b.style & RBBS_GRIPPERALWAYS) != 0) {
      p.setPen(palette().color(QPalette::Light));
      p.drawLine(r.left() + 3, r.top() + 2, r.left() + 3, r.bottom() - 2);
      p.setPen(palette().color(QPalette::Dark));
      p.drawLine(r.left() + 4, r.top() + 2, r.left() + 4, r.bottom() - 2);
    }
    if (!b.ansiText.empty()) {
      p.setPen(ColourFromRgbValue(static_cast<std::int32_t>(b.fore)));
      p.drawText(QRect(r.left() + kGripper, r.top(), r.width() - kGripper, r.height()), Qt::AlignVCenter,
                 QString::fromUtf8(AnsiToUtf8(b.ansiText)));
    }
    // Etched lines between the bands.
    if ((style_ & RBS_BANDBORDERS) != 0 && i + 1 < bands_.size()) {
      p.setPen(palette().color(QPalette::Dark));
      // The lines lie on the band's own last column and row, so the next band's fill does not
      // cover them.
      p.drawLine(r.right(), r.top(), r.right(), r.bottom());
      p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
  }
}

}  // namespace zelto
