// Pages of the options dialog's tab control, placing their controls from the control's corner.
#include "options/gui/tab_page.h"

#include "platform/widgets/twips.h"

namespace zelto {

TabPage::TabPage(QWidget* tabControl, const char* name) : tabControl_(tabControl) { setObjectName(name); }

void TabPage::Place(QWidget* control, double left, double top, double width, double height,
                    bool sizedToText) {
  items_.push_back({control, left, top, width, height, sizedToText});
  Relayout();
}

void TabPage::resizeEvent(QResizeEvent* /*event*/) { Relayout(); }
void TabPage::showEvent(QShowEvent* /*event*/) { Relayout(); }

void TabPage::Relayout() {
  // Before the tab control has taken the page in, the page stands at its corner.
  const QPoint origin = tabControl_->isAncestorOf(this) ? mapTo(tabControl_, QPoint(0, 0)) : QPoint(0, 0);
  for (const Item& item : items_) {
    const int x = TwipsToPixelsX(item.left) - origin.x();
    const int y = TwipsToPixelsY(item.top) - origin.y();
    if (item.sizedToText) {
      item.control->move(x, y);
      item.control->resize(item.control->sizeHint());
    } else {
      item.control->setGeometry(x, y, TwipsToPixelsX(item.width), TwipsToPixelsY(item.height));
    }
  }
}

}  // namespace zelto
