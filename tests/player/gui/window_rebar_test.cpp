/*
 * Checks the strip that lies behind the window's toolbar, from Form_Load through resizing to
 * closing. The strip is found in two ways, as a Qt child of the client area and through its window
 * handle, and both must lead to the same widget. It is a sibling of the toolbar and not its
 * parent, which decides both the stacking and what survives closing.
 */
#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

#include "platform/widgets/twips.h"
#include "platform/winapi/gui/rebar_strip.h"
#include "tests/player/gui/window_fixture.h"

namespace zelto {
namespace {

using test::WindowTest;

// Gives null once the strip is gone, which the closing test relies on.
RebarStrip* StripOf(const frmKaraoke& w) {
  return w.client->findChild<RebarStrip*>(QString(), Qt::FindDirectChildrenOnly);
}

TEST_F(WindowTest, TheToolbarIsFlatOnARebarStripAlongTheTop) {
  window->Form_Load("");
  const Hwnd inner = windows.FindWindowExA(windows.Handle(window->tlbBar), 0, kToolbarClass, nullptr);
  EXPECT_EQ(windows.SendMessageA(inner, TB_GETSTYLE, 0, 0),
            static_cast<LResult>(WS_CHILD | WS_VISIBLE | 0x8840));
  EXPECT_EQ(window->tlbBar->toolButtonStyle(), Qt::ToolButtonIconOnly);  // no list style
  for (int b = 1; b <= 11; ++b) {
    QWidget* button = window->tlbBar->widgetForAction(window->tlbButtons[static_cast<std::size_t>(b)]);
    ASSERT_NE(button, nullptr) << b;
    EXPECT_TRUE(button->isVisible()) << b;
    // Entries shown by another kind of widget, such as separators, have no autoRaise and are only
    // checked for being visible.
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
      EXPECT_TRUE(tool->autoRaise()) << b;
    }
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{window->lblPosition, window->sldPosition, window->lblTrackLength})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();

  RebarStrip* strip = StripOf(*window);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(windows.WidgetOf(window->Rebar.hwnd()), strip);
  EXPECT_TRUE(strip->isVisible());
  EXPECT_EQ(strip->pos(), QPoint(0, 0));
  EXPECT_EQ(strip->height(), window->tlbBar->height());
  const QObjectList& stack = window->client->children();
  // Qt paints siblings in the order of this list, so the strip must come before the toolbar and
  // the panel or it would cover them.
  EXPECT_LT(stack.indexOf(strip), stack.indexOf(window->tlbBar));
  EXPECT_LT(stack.indexOf(strip), stack.indexOf(window->SSPanel1));
}

TEST_F(WindowTest, TheStripFollowsTheWindowWidthLessEight) {
  window->Form_Load("");
  for (double twips : {12000.0, 9000.0, 6000.0}) {
    window->resize(TwipsToPixelsX(twips), window->height());
    const RebarStrip* strip = StripOf(*window);
    ASSERT_NE(strip, nullptr);
    // The eight pixels come off the outer width, borders included, not off the inner width that
    // resize sets.
    EXPECT_EQ(strip->geometry(), QRect(0, 0, window->frameGeometry().width() - 8, window->tlbBar->height()))
        << twips;
  }
}

TEST_F(WindowTest, ClosingDestroysTheStripAndKeepsTheToolbar) {
  window->Form_Load("");
  const Hwnd strip = window->Rebar.hwnd();
  window->close();
  EXPECT_EQ(StripOf(*window), nullptr);
  EXPECT_EQ(windows.WidgetOf(strip), nullptr);
  // The stored handle keeps its value after the strip is destroyed, so it cannot tell whether the
  // strip still exists; WidgetOf can.
  EXPECT_EQ(window->Rebar.hwnd(), strip);
  EXPECT_EQ(window->tlbBar->parentWidget(), window->client);
}

}  // namespace
}  // namespace zelto
