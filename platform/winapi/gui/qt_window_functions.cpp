// The handle table over the program's widgets and the answers of the window functions.
#include "platform/winapi/gui/qt_window_functions.h"

#include <QApplication>
#include <QToolBar>
#include <algorithm>
#include <iterator>

#include "platform/text/ansi.h"
#include "platform/widgets/rgb_colour.h"
#include "platform/widgets/twips.h"
#include "platform/winapi/gui/rebar_strip.h"
#include "platform/winapi/gui/toolbar_look.h"

namespace zelto {
namespace {

constexpr std::uint32_t RBBIM_SIZE = 0x40;

// Read from the application palette at each call, so a changed palette shows in the next answer.
std::uint32_t SystemColour(QPalette::ColorRole role) {
  return static_cast<std::uint32_t>(RgbValueFromColour(QApplication::palette().color(role)));
}

// The fields of `record` that its mask names, into `band`.
void Merge(QtWindowFunctions& windows, RebarStrip& strip, RebarStrip::Band& band,
           const REBARBANDINFO& record) {
  // Fields the mask leaves out keep what the band already holds, so one routine serves both a new
  // band and a change to an existing one.
  const std::uint32_t mask = record.fMask;
  if ((mask & RBBIM_STYLE) != 0) band.style = record.fStyle;
  if ((mask & RBBIM_COLORS) != 0) {
    band.fore = record.clrFore;
    band.back = record.clrBack;
  }
  // A null text pointer gives an empty caption.
  if ((mask & RBBIM_TEXT) != 0) band.ansiText = record.lpText != nullptr ? record.lpText : "";
  if ((mask & RBBIM_IMAGE) != 0) band.image = record.iImage;
  if ((mask & RBBIM_CHILD) != 0) {
    QWidget* child = windows.WidgetOf(record.hwndChild);
    // The strip itself, or a window that holds it, cannot stand in one of its bands.
    if (child != nullptr && (child == &strip || child->isAncestorOf(&strip))) child = nullptr;
    // The replaced child is only hidden: it keeps its parent and its handle, and can be shown or
    // moved elsewhere later.
    if (band.child != nullptr && band.child != child) band.child->hide();
    band.child = child;
    // An unknown or refused child leaves the band with no child and handle 0.
    band.childHandle = child != nullptr ? record.hwndChild : 0;
    if (child != nullptr) {
      // setParent() hides a widget that changes parent, so show() has to come after it.
      child->setParent(&strip);
      child->show();
    }
  }
  if ((mask & RBBIM_CHILDSIZE) != 0) {
    band.minWidth = record.cxMinChild;
    band.minHeight = record.cyMinChild;
  }
  if ((mask & RBBIM_SIZE) != 0) band.width = record.cx;
  if ((mask & RBBIM_BACKGROUND) != 0) band.bitmap = record.hbmBack;
  if ((mask & RBBIM_ID) != 0) band.id = record.wID;
}

}  // namespace

// The table's widget pointer turns null when Qt deletes the widget, so an entry can outlive its
// window; such an entry counts as not found.
QtWindowFunctions::Entry* QtWindowFunctions::Find(Hwnd hWnd) {
  const auto it = table_.find(hWnd);
  return it == table_.end() || it->second.widget == nullptr ? nullptr : &it->second;
}

const QtWindowFunctions::Entry* QtWindowFunctions::Find(Hwnd hWnd) const {
  const auto it = table_.find(hWnd);
  return it == table_.end() || it->second.widget == nullptr ? nullptr : &it->second;
}

QWidget* QtWindowFunctions::WidgetOf(Hwnd hWnd) const {
  const Entry* e = Find(hWnd);
  return e != nullptr ? e->widget.data() : nullptr;
}

// Handles go up in steps of 4 and are not given out again, so an old handle does not come to mean
// a newer window.
Hwnd QtWindowFunctions::Add(Entry entry) {
  const Hwnd handle = next_;
  next_ += 4;
  table_.emplace(handle, std::move(entry));
  return handle;
}

// Answers the handle a widget already has, or registers it. A toolbar gets two entries over the
// same widget: the outer one returned here, and an inner control whose `control` field holds the
// outer handle. Callers reach the inner one through FindWindowExA, and it alone takes the toolbar
// style messages.
Hwnd QtWindowFunctions::Handle(QWidget* widget, QWidget* clientArea) {
  if (widget == nullptr) return 0;
  for (auto& [handle, e] : table_) {
    // A toolbar's inner entry has the same widget, so it is passed over to answer the outer
    // handle.
    if (e.widget != widget || e.control != 0) continue;
    // A later call may name another client area; one that passes none leaves the recorded area
    // alone.
    if (clientArea != nullptr) e.client = clientArea;
    return handle;
  }
  Entry entry;
  entry.widget = widget;
  entry.client = clientArea != nullptr ? clientArea : widget;
  entry.className = widget->metaObject()->className();
  const Hwnd handle = Add(std::move(entry));
  if (auto* toolbar = qobject_cast<QToolBar*>(widget)) {
    Entry inner;
    inner.widget = widget;
    inner.client = widget;
    inner.className = kToolbarClass;
    inner.control = handle;
    inner.look = new ToolbarLook(toolbar, kToolbarStartStyle);
    (void)Add(std::move(inner));
  }
  return handle;
}

// The inner toolbar control answers its outer window. For the rest only the direct Qt parent is
// looked up, so a widget inside an unregistered container answers 0 even when a window further up
// has a handle.
Hwnd QtWindowFunctions::ParentOf(Hwnd hWnd) const {
  const Entry* e = Find(hWnd);
  if (e == nullptr) return 0;
  if (e->control != 0) return e->control;
  const QWidget* parent = e->widget->parentWidget();
  if (parent == nullptr) return 0;
  for (const auto& [handle, other] : table_) {
    // Children may sit in a window's client area or directly in the window; both count as its
    // children.
    if (other.widget != nullptr && other.control == 0 && (other.client == parent || other.widget == parent))
      return handle;
  }
  return 0;
}

bool QtWindowFunctions::InitCommonControlsEx(const INITCOMMONCONTROLSEX& icc) {
  // The record is two 32-bit fields, hence 8 bytes. Accepted classes add up over calls, and
  // CreateWindowExA makes a rebar only after the cool classes are among them.
  if (icc.dwSize != 8) return false;
  classes_ |= icc.dwICC;
  return true;
}

Hwnd QtWindowFunctions::FindWindowExA(Hwnd parent, Hwnd childAfter, const char* className,
                                      const char* windowName) {
  // With no `childAfter` the search starts at the first entry. Otherwise entries are skipped up to
  // and including that one, and a handle that is not in the table finds nothing.
  bool past = childAfter == 0;
  for (const auto& [handle, e] : table_) {
    if (!past) {
      past = handle == childAfter;
      continue;
    }
    if (e.widget == nullptr || ParentOf(handle) != parent) continue;
    // A null class or window name matches anything. Class names are compared without regard to
    // case, titles exactly and as ANSI bytes.
    if (className != nullptr && !AnsiEqualNoCase(className, e.className)) continue;
    if (windowName != nullptr && Utf8ToAnsi(e.widget->windowTitle().toStdString()) != windowName) continue;
    return handle;
  }
  return 0;
}

LResult QtWindowFunctions::SendMessageA(Hwnd hWnd, std::uint32_t msg, WParam wParam, LParam lParam) {
  Entry* e = Find(hWnd);
  if (e == nullptr) return 0;
  // An entry with a look is a toolbar's inner control and one with a strip is a rebar; messages to
  // other windows answer 0. Setting the style also answers 0, not the old style.
  if (e->look != nullptr) {
    if (msg == TB_GETSTYLE) return static_cast<LResult>(e->look->Style());
    if (msg == TB_SETSTYLE) e->look->SetStyle(static_cast<std::uint32_t>(lParam));
    return 0;
  }
  if (e->strip != nullptr) return RebarMessage(*e->strip, msg, wParam, lParam);
  return 0;
}

LResult QtWindowFunctions::RebarMessage(RebarStrip& strip, std::uint32_t msg, WParam wParam, LParam lParam) {
  auto* record = reinterpret_cast<REBARBANDINFO*>(lParam);
  // The size is read before the message is looked at, so `lParam` must be 0 or point to a readable
  // record whatever the message.
  const bool recordOk = record != nullptr && record->cbSize == kRebarBandInfoSize;
  // A `wParam` with all bits set becomes -1, the one negative position that an insert lets
  // through.
  const int position = static_cast<int>(wParam);
  switch (msg) {
    case RB_INSERTBANDA: {
      if (!recordOk || position < -1) return 0;
      RebarStrip::Band band;
      // The palette colours go in before the merge, so a record without RBBIM_COLORS keeps them
      // and one with it replaces them.
      band.fore = SystemColour(QPalette::ButtonText);
      band.back = SystemColour(QPalette::Button);
      Merge(*this, strip, band, *record);
      return strip.Insert(position, std::move(band)) ? 1 : 0;
    }
    case RB_DELETEBAND:
      return strip.Delete(position) ? 1 : 0;
    case RB_GETBANDINFO: {
      const RebarStrip::Band* band = strip.At(position);
      if (!recordOk || band == nullptr) return 0;
      // The text is not read back: the record's text field points at the caller's own text.
      const std::uint32_t mask = record->fMask;
      if ((mask & RBBIM_STYLE) != 0) record->fStyle = band->style;
      if ((mask & RBBIM_COLORS) != 0) {
        record->clrFore = band->fore;
        record->clrBack = band->back;
      }
      if ((mask & RBBIM_IMAGE) != 0) record->iImage = band->image;
      // SetParent clears a band's child but leaves the stored handle, so the pointer decides
      // whether the handle is still reported.
      if ((mask & RBBIM_CHILD) != 0) record->hwndChild = band->child != nullptr ? band->childHandle : 0;
      if ((mask & RBBIM_CHILDSIZE) != 0) {
        record->cxMinChild = band->minWidth;
        record->cyMinChild = band->minHeight;
      }
      if ((mask & RBBIM_SIZE) != 0) record->cx = band->width;
      if ((mask & RBBIM_BACKGROUND) != 0) record->hbmBack = band->bitmap;
      if ((mask & RBBIM_ID) != 0) record->wID = band->id;
      return 1;
    }
    case RB_SETBANDINFOA: {
      RebarStrip::Band* band = strip.At(position);
      if (!recordOk || band == nullptr) return 0;
      Merge(*this, strip, *band, *record);
      // The merge changes the band's fields only; the strip has to be laid out again for them to
      // take effect.
      strip.Relayout();
      return 1;
    }
    case RB_SETPARENT: {
      // Answers the window that was notified until now, so the caller can put it back.
      const Hwnd previous = strip.notify;
      strip.notify = static_cast<Hwnd>(wParam);
      return previous;
    }
    case RB_GETBANDCOUNT:
      return static_cast<LResult>(strip.Bands().size());
    default:
      return 0;
  }
}

Hwnd QtWindowFunctions::CreateWindowExA(std::uint32_t /*exStyle*/, const char* className,
                                        const char* /*windowName*/, std::uint32_t style, std::int32_t x,
                                        std::int32_t y, std::int32_t width, std::int32_t /*height*/,
                                        Hwnd parent, std::int32_t /*menu*/, std::int32_t /*instance*/,
                                        const void* /*param*/) {
  // Only the rebar class is known here, once the cool classes are registered.
  if ((classes_ & ICC_COOL_CLASSES) == 0 || className == nullptr || !AnsiEqualNoCase(className, kRebarClass))
    return 0;
  const Entry* holder = Find(parent);
  // The holder must be a real window with a client area; a toolbar's inner control cannot hold a
  // strip.
  if (holder == nullptr || holder->control != 0 || holder->client == nullptr) return 0;
  auto* strip = new RebarStrip(holder->client, style);
  // The height asked for is not used: a strip is placed by position and width alone, here and in
  // MoveWindow.
  strip->Place(x, y, width);
  strip->setVisible((style & WS_VISIBLE) != 0);
  Entry entry;
  entry.widget = strip;
  entry.client = strip;
  entry.className = kRebarClass;
  // This pointer is what routes messages, moves and updates of the handle to the strip.
  entry.strip = strip;
  return Add(std::move(entry));
}

bool QtWindowFunctions::MoveWindow(Hwnd hWnd, std::int32_t x, std::int32_t y, std::int32_t width,
                                   std::int32_t height, bool repaint) {
  Entry* e = Find(hWnd);
  if (e == nullptr || e->control != 0) return false;
  QWidget* w = e->widget;
  if (e->strip != nullptr) {
    e->strip->Place(x, y, width);
  } else if (w->isWindow()) {
    // The size given is the outer one, frame included.
    const QSize frame = w->frameGeometry().size() - w->size();
    w->move(x, y);
    // Qt sizes a window without its frame: a width of 400 with a frame 8 pixels wide resizes to
    // 392. A size smaller than the frame gives 0, not a negative number.
    w->resize(std::max(width - frame.width(), 0), std::max(height - frame.height(), 0));
  } else {
    w->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
  }
  if (repaint) w->update();
  return true;
}

bool QtWindowFunctions::ShowWindow(Hwnd hWnd, int cmdShow) {
  Entry* e = Find(hWnd);
  if (e == nullptr || e->control != 0) return false;
  QWidget* w = e->widget;
  // isHidden() looks at the widget's own state, so a child that is shown inside a hidden parent
  // still counts as visible.
  const bool wasVisible = !w->isHidden();
  if (cmdShow == SW_HIDE) {
    w->hide();
  } else if (cmdShow == SW_SHOWNORMAL && w->isWindow()) {
    // showNormal() also brings a minimised or maximised window back to its normal size, which
    // show() does not.
    w->showNormal();
  } else {
    w->show();
  }
  return wasVisible;
}

// Answers the previous parent. 0 can mean a refusal, but also a successful move from a parent that
// has no handle.
Hwnd QtWindowFunctions::SetParent(Hwnd child, Hwnd newParent) {
  Entry* c = Find(child);
  const Entry* p = Find(newParent);
  if (c == nullptr || p == nullptr || c->control != 0 || p->client == nullptr) return 0;
  QWidget* w = c->widget;
  QWidget* target = p->client;
  // A widget cannot be put into itself or into one of its own descendants.
  if (target == w || w->isAncestorOf(target)) return 0;
  // Has to be read before the move, after which the new parent would be found.
  const Hwnd previous = ParentOf(child);
  if (w->parentWidget() != target) {
    // A band's child that leaves its strip leaves its band too.
    if (auto* strip = qobject_cast<RebarStrip*>(w->parentWidget())) {
      for (int i = 0; RebarStrip::Band* band = strip->At(i); ++i) {
        // Otherwise the strip would go on treating the widget as its own, and a later change of
        // the band's child would hide it in its new place.
        if (band->child == w) band->child = nullptr;
      }
    }
    // Remembered because setParent() hides the widget; one that was hidden before stays hidden.
    const bool shown = !w->isHidden();
    w->setParent(target);
    if (shown) w->show();
    if (c->strip != nullptr) {
      // The strip goes beneath its new siblings and is laid out again for its new parent.
      c->strip->lower();
      c->strip->Relayout();
    }
  }
  return previous;
}

Hwnd QtWindowFunctions::GetWindow(Hwnd hWnd, std::uint32_t cmd) {
  const Entry* e = Find(hWnd);
  if (e == nullptr || cmd != GW_CHILD || e->client == nullptr) return 0;
  // The first child is the one on top.
  const QObjectList& children = e->client->children();
  // Qt keeps siblings in stacking order with the topmost last, hence the walk from the end.
  // Children without a handle, such as layouts and unregistered widgets, are passed over.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    for (const auto& [handle, other] : table_) {
      if (other.control == 0 && other.widget != nullptr && other.widget == *it) return handle;
    }
  }
  return 0;
}

bool QtWindowFunctions::DestroyWindow(Hwnd hWnd) {
  Entry* e = Find(hWnd);
  if (e == nullptr || e->control != 0) return false;
  // Qt deletes the widget's children with it, which turns their table pointers null as well. The
  // sweep below then drops all such entries, a toolbar's inner control included, and `e` must not
  // be used after it.
  delete e->widget.data();
  std::erase_if(table_, [](const auto& item) { return item.second.widget == nullptr; });
  return true;
}

bool QtWindowFunctions::UpdateWindow(Hwnd hWnd) {
  Entry* e = Find(hWnd);
  if (e == nullptr) return false;
  if (e->strip != nullptr) e->strip->Relayout();
  // Only schedules the repaint; the painting happens when events are next served.
  e->widget->update();
  return true;
}

bool QtWindowFunctions::GetWindowRect(Hwnd hWnd, RECT* rect) {
  const Entry* e = Find(hWnd);
  if (e == nullptr || rect == nullptr) return false;
  const QWidget* w = e->widget;
  // Windows are measured with their frame, other widgets by their own area in screen coordinates.
  // Right and bottom lie one past the last pixel: left 10 and width 100 give 110, where
  // QRect::right() would say 109.
  const QRect r = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  return true;
}

// Any other index answers 0, which is also the value of black.
std::uint32_t QtWindowFunctions::GetSysColor(int index) {
  if (index == COLOR_BTNFACE) return SystemColour(QPalette::Button);
  if (index == COLOR_BTNTEXT) return SystemColour(QPalette::ButtonText);
  return 0;
}

// The qualified name reaches the free function; without it the method would call itself.
double QtWindowFunctions::TwipsPerPixelX() const { return zelto::TwipsPerPixelX(); }

}  // namespace zelto
