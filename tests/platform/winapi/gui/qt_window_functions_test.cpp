/*
 * Runs window-function calls in the Win32 manner against real Qt widgets: handles stand for
 * widgets, toolbar styles change how a QToolBar looks, and a rebar is a RebarStrip in the window's
 * client area. Some tests call the functions directly and others go through CRebar, which is given
 * the same object for both of its first arguments. The fixture supplies the window, and the tests
 * look at the widgets themselves for the result. Posted events have to be delivered after actions
 * are added, before their buttons are examined.
 */
#include "platform/winapi/gui/qt_window_functions.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include <gtest/gtest.h>

#include "platform/widgets/rgb_colour.h"
#include "platform/widgets/twips.h"
#include "platform/winapi/gui/rebar_strip.h"
#include "platform/winapi/gui/widget_object.h"
#include "rebar/crebar.h"

namespace zelto {
namespace {

// A main window like the program's: a toolbar of three buttons along the top of its client
// area and a panel below it.
class HostWindow : public ::testing::Test {
 protected:
  HostWindow() {
    window = std::make_unique<QMainWindow>();
    client = new QWidget(window.get());
    window->setCentralWidget(client);
    toolbar = new QToolBar(client);
    toolbar->setIconSize(QSize(16, 16));
    for (int i = 0; i < 3; ++i) toolbar->addAction(QString());
    toolbar->setGeometry(0, 0, 551, 28);
    panel = new QFrame(client);
    panel->setGeometry(0, 28, 145, 45);
    window->resize(600, 400);
    QApplication::sendPostedEvents();  // the toolbar makes its buttons
  }

  // The buttons of the toolbar's actions.
  std::vector<QToolButton*> Buttons() const {
    // A QToolBar also owns an extension button for actions that do not fit; it has no default
    // action and must not be counted.
    std::vector<QToolButton*> buttons;
    for (QToolButton* b : toolbar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      if (b->defaultAction() != nullptr) buttons.push_back(b);
    }
    return buttons;
  }
  // Null when there is no strip, which the tests use to see that it was destroyed.
  RebarStrip* Strip() const { return client->findChild<RebarStrip*>(QString(), Qt::FindDirectChildrenOnly); }
  // Qt stacks sibling widgets in list order, so a lower index lies further behind.
  int StackIndex(QWidget* w) const { return static_cast<int>(client->children().indexOf(w)); }

  // Declared before the window, so it is destroyed after the widgets it has handles for.
  QtWindowFunctions windows;
  std::unique_ptr<QMainWindow> window;
  QWidget* client;
  QToolBar* toolbar;
  QFrame* panel;
};

// One toolbar goes through all rows, so each style must also undo the one before it. TBSTYLE_FLAT
// alone flattens the buttons but keeps the filled background and the divider; those go in the rows
// with further bits, such as 0x8840. The added 0x1000 in 0x9840 puts the text beside the icon.
TEST_F(HostWindow, ToolbarStyleBitsAreItsLook) {
  const Hwnd control = windows.Handle(toolbar);
  // The style messages go to the toolbar window found inside the control, not to the control's own
  // handle.
  const Hwnd inner = windows.FindWindowExA(control, 0, "toolbarwindow32", nullptr);
  ASSERT_NE(inner, 0);
  EXPECT_EQ(windows.SendMessageA(inner, TB_GETSTYLE, 0, 0), static_cast<LResult>(WS_CHILD | WS_VISIBLE));
  const struct {
    const char* what;
    std::uint32_t style;
    bool flat;
    bool filled;
    Qt::ToolButtonStyle buttons;
    bool divider;
  } cases[] = {
      {"raised", WS_CHILD | WS_VISIBLE, false, true, Qt::ToolButtonIconOnly, true},
      {"flat", WS_CHILD | WS_VISIBLE | 0x8840, true, false, Qt::ToolButtonIconOnly, false},
      {"flat list", WS_CHILD | WS_VISIBLE | 0x9840, true, false, Qt::ToolButtonTextBesideIcon, false},
      {"flat only", TBSTYLE_FLAT, true, true, Qt::ToolButtonIconOnly, true},
      {"raised again", 0, false, true, Qt::ToolButtonIconOnly, true},
  };
  for (const auto& c : cases) {
    windows.SendMessageA(inner, TB_SETSTYLE, 0, static_cast<LParam>(c.style));
    EXPECT_EQ(windows.SendMessageA(inner, TB_GETSTYLE, 0, 0), static_cast<LResult>(c.style)) << c.what;
    ASSERT_EQ(Buttons().size(), 3u) << c.what;
    for (QToolButton* b : Buttons()) EXPECT_EQ(b->autoRaise(), c.flat) << c.what;
    EXPECT_EQ(toolbar->autoFillBackground(), c.filled) << c.what;
    EXPECT_EQ(toolbar->toolButtonStyle(), c.buttons) << c.what;
    // isHidden tells the divider's own state, where isVisible would also be false because the
    // window is not shown.
    EXPECT_EQ(!toolbar->findChild<QFrame*>("divider")->isHidden(), c.divider) << c.what;
  }
  // A button added afterwards takes the same look.
  windows.SendMessageA(inner, TB_SETSTYLE, 0, static_cast<LParam>(TBSTYLE_FLAT));
  toolbar->addAction(QString());
  QApplication::sendPostedEvents();
  ASSERT_EQ(Buttons().size(), 4u);
  for (QToolButton* b : Buttons()) EXPECT_TRUE(b->autoRaise());
  windows.SendMessageA(inner, TB_SETSTYLE, 0, 0);
  toolbar->addAction(QString());
  QApplication::sendPostedEvents();
  for (QToolButton* b : Buttons()) EXPECT_FALSE(b->autoRaise());
}

TEST_F(HostWindow, TheRebarHostMakesAFlatToolbarOnAStripAlongTheTop) {
  WidgetObject form(windows, window.get(), client);
  WidgetObject bar(windows, toolbar);
  CRebar rebar(windows, windows);
  ASSERT_TRUE(rebar.TBMakeFlat(bar, CRebar::False).ok());
  rebar.Parent(&form);
  ASSERT_TRUE(rebar.Create());
  for (QToolButton* b : Buttons()) EXPECT_TRUE(b->autoRaise());
  EXPECT_FALSE(toolbar->autoFillBackground());

  RebarStrip* strip = Strip();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(windows.WidgetOf(rebar.hwnd()), strip);
  EXPECT_FALSE(strip->isHidden());
  EXPECT_EQ(strip->pos(), QPoint(0, 0));
  // Behind the window's controls, and as tall as the toolbar that stands on it.
  EXPECT_LT(StackIndex(strip), StackIndex(toolbar));
  EXPECT_LT(StackIndex(strip), StackIndex(panel));
  EXPECT_EQ(strip->height(), toolbar->height());
  // Create makes the strip as wide as the whole frame, while Resize below takes 8 pixels off that
  // width.
  EXPECT_EQ(strip->width(), window->frameGeometry().width());

  window->resize(700, 300);
  rebar.Resize(form);
  EXPECT_EQ(strip->geometry(), QRect(0, 0, window->frameGeometry().width() - 8, toolbar->height()));

  // Kept for the checks after the rebar is destroyed: the handle no longer leads to a widget,
  // though CRebar still reports the same number.
  const Hwnd handle = rebar.hwnd();
  rebar.DestroyRebar();
  EXPECT_EQ(Strip(), nullptr);
  EXPECT_EQ(windows.WidgetOf(handle), nullptr);
  EXPECT_EQ(rebar.hwnd(), handle);
  // The toolbar only stood in front of the strip and was not its child, or it would have gone with
  // it.
  EXPECT_EQ(toolbar->parentWidget(), client);
}

TEST_F(HostWindow, AChooserToolbarTakesTheListLookToo) {
  // Any toolbar handed to the host answers, whatever window holds it.
  QWidget dialog;
  auto* other = new QToolBar(&dialog);
  QAction* add = other->addAction(QString("Add"));
  QAction* image = other->addAction(QString());
  QApplication::sendPostedEvents();
  WidgetObject bar(windows, other);
  CRebar rebar(windows, windows);
  ASSERT_TRUE(rebar.TBMakeFlat(bar, CRebar::True).ok());
  const Hwnd inner = windows.FindWindowExA(bar.hwnd().value, 0, kToolbarClass, nullptr);
  EXPECT_EQ(windows.SendMessageA(inner, TB_GETSTYLE, 0, 0),
            static_cast<LResult>(WS_CHILD | WS_VISIBLE | 0x9840));
  EXPECT_EQ(other->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  // A text stands beside its image; a button without text keeps to its image's width.
  QApplication::sendPostedEvents();
  // Asks the button itself, since its style can differ from the toolbar's: the one without text is
  // icon-only.
  const auto style = [&](QAction* a) {
    return qobject_cast<QToolButton*>(other->widgetForAction(a))->toolButtonStyle();
  };
  EXPECT_EQ(style(add), Qt::ToolButtonTextBesideIcon);
  EXPECT_EQ(style(image), Qt::ToolButtonIconOnly);
  // A widget that is gone has no window, so the host reports the failure.
  auto* gone = new QToolBar(&dialog);
  // The wrapper is made while the toolbar lives and must notice its deletion.
  WidgetObject goneBar(windows, gone);
  delete gone;
  EXPECT_FALSE(rebar.TBMakeFlat(goneBar, CRebar::False).ok());
  // A widget that is no toolbar holds no toolbar window.
  WidgetObject plain(windows, panel);
  EXPECT_FALSE(rebar.TBMakeFlat(plain, CRebar::False).ok());
}

TEST_F(HostWindow, BandsHoldTheirChildrenAndGiveThemBackAtTheEnd) {
  WidgetObject form(windows, window.get(), client);
  CRebar rebar(windows, windows);
  rebar.Parent(&form);
  ASSERT_TRUE(rebar.Create());
  auto* label = new QLabel("x", client);
  label->resize(75, 22);
  auto* slider = new QLabel("y", client);
  slider->resize(90, 30);
  WidgetObject first(windows, label);
  WidgetObject second(windows, slider);
  rebar.AddBands("One", 11, &first, 1);
  rebar.AddBands("", 12, &second, 2);  // a new row
  rebar.AddBands("Empty", 13, nullptr, 1);
  RebarStrip* strip = Strip();
  ASSERT_EQ(strip->Bands().size(), 3u);
  EXPECT_EQ(label->parentWidget(), strip);
  EXPECT_EQ(slider->parentWidget(), strip);
  EXPECT_GT(slider->y(), label->y());  // the second band starts a row
  EXPECT_EQ(label->height(), 22);
  // The two children stand in separate rows, so their heights add up to at least 52.
  EXPECT_GE(strip->height(), 22 + 30);
  // Positions count from 0; the numbers 11 to 13 are the ids given above.
  EXPECT_EQ(rebar.GetBandId(0), 11);
  EXPECT_EQ(rebar.GetBandId(2), 13);
  EXPECT_EQ(rebar.GetBandId(3), 0);  // no such band: the cleared record comes back

  rebar.SetBandColors();
  const auto face =
      static_cast<std::uint32_t>(RgbValueFromColour(QApplication::palette().color(QPalette::Button)));
  EXPECT_EQ(windows.GetSysColor(COLOR_BTNFACE), face);
  for (const auto& band : strip->Bands()) EXPECT_EQ(band.back, face);

  rebar.RemoveBands(2);
  EXPECT_EQ(strip->Bands().size(), 2u);
  rebar.DestroyRebar();
  EXPECT_EQ(Strip(), nullptr);
  // Had the children stayed in the strip, Qt would have deleted them with it.
  EXPECT_EQ(label->parentWidget(), client);
  EXPECT_EQ(slider->parentWidget(), client);
}

TEST_F(HostWindow, TheRebarClassNeedsTheCoolClassesAndAHoldingWindow) {
  const Hwnd form = windows.Handle(window.get(), client);
  const auto create = [&](const char* cls, Hwnd parent) {
    return windows.CreateWindowExA(0, cls, "", kRebarStyle, 0, 0, 100, 60, parent, 0, windows.hInstance(),
                                   nullptr);
  };
  EXPECT_EQ(create(kRebarClass, form), 0);  // not registered yet
  INITCOMMONCONTROLSEX wrongSize;
  // The real structure has two 32-bit fields, 8 bytes, so 12 must be refused and the class must
  // stay unregistered.
  wrongSize.dwSize = 12;
  wrongSize.dwICC = ICC_COOL_CLASSES;
  EXPECT_FALSE(windows.InitCommonControlsEx(wrongSize));
  EXPECT_EQ(create(kRebarClass, form), 0);
  // Building a CRebar registers the cool classes; from here on a refusal comes from the class name
  // or the parent.
  CRebar registers(windows, windows);
  EXPECT_EQ(create("Button", form), 0);
  EXPECT_EQ(create(kRebarClass, 0x7777), 0);
  const Hwnd made = create("rebarwindow32", form);
  EXPECT_NE(made, 0);
  EXPECT_EQ(windows.GetWindow(form, GW_CHILD), made);  // the only child with a handle
  EXPECT_EQ(windows.FindWindowExA(form, 0, kRebarClass, nullptr), made);
  // The search starts after the given sibling, so starting at the only match finds nothing.
  EXPECT_EQ(windows.FindWindowExA(form, made, kRebarClass, nullptr), 0);
  RECT r;
  ASSERT_TRUE(windows.GetWindowRect(made, &r));
  EXPECT_EQ(r.right - r.left, 100);
  EXPECT_TRUE(windows.DestroyWindow(made));
  // Once destroyed, the handle must be dead to the calls that follow: they answer failure or 0.
  EXPECT_FALSE(windows.DestroyWindow(made));
  EXPECT_FALSE(windows.MoveWindow(made, 0, 0, 1, 1, true));
  EXPECT_EQ(windows.SendMessageA(made, RB_GETBANDCOUNT, 0, 0), 0);
}

}  // namespace
}  // namespace zelto
