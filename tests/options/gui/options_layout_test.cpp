/*
 * Measures the options window as it is really laid out: size and flags, the place and caption of
 * its controls, the room for the captions, the borders of the boxed labels, the Tab order and the
 * state at each showing. The fixture opens a window, the test shows it, and positions given in
 * twips are compared with the pixels Qt reports. Controls on a tab are measured only after that
 * tab has been brought to the front and pending events have run. The last test drives the modal
 * dialog through its host instead, with a timer playing the user.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>

#include <gtest/gtest.h>

#include "options/gui/options_dialog_host.h"
#include "options/gui/tab_page.h"
#include "platform/widgets/twips.h"
#include "tests/options/gui/options_window_fixture.h"
#include "tests/support/layout_expectations.h"

namespace zelto {
namespace {

using test::OptionsWindowTest;
using test::Twips;

// The rectangle of `w` from the corner of `origin`.
QRect From(const QWidget* origin, const QWidget* w) { return {w->mapTo(origin, QPoint(0, 0)), w->size()}; }

TEST_F(OptionsWindowTest, WindowTabsAndButtons) {
  auto window = Open();
  window->show();
  EXPECT_EQ(window->windowTitle(), "Options");
  EXPECT_EQ(window->size(), QSize(TwipsToPixelsX(5550), TwipsToPixelsY(3765)));
  // Equal minimum and maximum sizes are what makes the window impossible to resize.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  // The type has to be masked out before comparing: Qt::Dialog contains the bit of Qt::Window, so
  // a plain test with & would also hold for an ordinary window.
  EXPECT_EQ((window->windowFlags() & Qt::WindowType_Mask), Qt::Dialog);
  ASSERT_EQ(window->SSTab1->count(), 3);
  EXPECT_EQ(window->SSTab1->tabText(0), "&General");
  EXPECT_EQ(window->SSTab1->tabText(1), "&Screen");
  EXPECT_EQ(window->SSTab1->tabText(2), "&Advanced");
  EXPECT_EQ(window->SSTab1->currentIndex(), 0);
  EXPECT_EQ(From(window.get(), window->SSTab1), Twips(0, 0, 5535, 3375));
  EXPECT_EQ(From(window.get(), window->cmdOk), Twips(3120, 3420, 1155, 345));
  EXPECT_EQ(From(window.get(), window->cmdAnnulla), Twips(4380, 3420, 1155, 345));
  EXPECT_TRUE(window->cmdOk->isDefault());
}

TEST_F(OptionsWindowTest, EveryControlStandsWhereItsTabPutsIt) {
  auto window = Open();
  window->show();
  // Each control from the tab control's corner (a frame's controls from the frame's), with its
  // caption; a label sized to its text is checked at its corner only.
  const auto check = [&](int tab, QWidget* control, QWidget* origin, QRect expected, const QString& caption) {
    // A page in the back may not have its final layout yet. Bringing it forward and serving the
    // events lets the positions settle before they are read.
    window->SSTab1->setCurrentIndex(tab);
    QApplication::processEvents();
    const QRect at = From(origin, control);
    EXPECT_EQ(at.topLeft(), expected.topLeft()) << control->objectName().toStdString();
    // A default QSize is -1 by -1 and counts as empty; the callers pass it for labels whose width
    // depends on the font.
    if (!expected.size().isEmpty()) {
      EXPECT_EQ(at.size(), expected.size()) << control->objectName().toStdString();
    }
    // The text stays empty for controls that have no caption, such as the lists and the scroll
    // bar, and so matches the "" passed for them. A label passed with "" is not read at all,
    // because it shows a value and not a fixed caption.
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(control)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(control); l != nullptr && !caption.isEmpty()) text = l->text();
    if (auto* g = qobject_cast<QGroupBox*>(control)) text = g->title();
    EXPECT_EQ(text, caption) << control->objectName().toStdString();
  };
  QWidget* tab = window->SSTab1;
  check(0, window->lblOpzDatabase, tab, QRect(Twips(120, 540, 0, 0).topLeft(), QSize()),
        "Karaoke database directory:");
  check(0, window->lblOpenDir, tab, Twips(120, 780, 5295, 315), "");
  check(0, window->cmdSfogliaDatabase, tab, Twips(4260, 1200, 1155, 345), "C&hange...");
  check(0, window->chkAutoplay, tab, Twips(180, 1860, 2415, 255), "Start playing on song open");
  check(1, window->Parole, tab, Twips(60, 480, 5295, 1095), "");
  check(1, window->Label1, tab, QRect(Twips(60, 1680, 0, 0).topLeft(), QSize()), "&Font:");
  check(1, window->lstFontName, tab, Twips(480, 1620, 3195, 315), "");
  check(1, window->lstFontSize, tab, Twips(3720, 1620, 855, 315), "");
  check(1, window->chkFontBold, tab, Twips(4620, 1620, 735, 315), "&Bold");
  check(1, window->fraColori, tab, Twips(60, 1980, 2655, 1215), "Colors");
  check(1, window->cmdColoreTesto, window->fraColori, Twips(120, 300, 1155, 345), "Text");
  check(1, window->cmdColoreSfondo, window->fraColori, Twips(1380, 300, 1155, 345), "Back");
  check(1, window->cmdColoreSelezione, window->fraColori, Twips(120, 720, 1155, 345), "Selection");
  check(1, window->cmdColoreOmbra, window->fraColori, Twips(1380, 720, 1155, 345), "Shadow");
  check(1, window->fraOpzioni, tab, Twips(2820, 1980, 2475, 1215), "Switches");
  check(1, window->chkAutoFont, window->fraOpzioni, Twips(120, 300, 2295, 255), "Automatic font size");
  check(1, window->chkOmbra, window->fraOpzioni, Twips(120, 780, 2295, 255), "Shadow");
  check(2, window->Label3, tab, QRect(Twips(120, 540, 0, 0).topLeft(), QSize()), "Compensation value:");
  check(2, window->lblCompensation, tab, Twips(1740, 480, 555, 315), "");
  check(2, window->vscCompensation, tab, Twips(2280, 480, 195, 315), "");
  check(2, window->Label2, tab, QRect(Twips(2580, 540, 0, 0).topLeft(), QSize()), "(1/10ths sec.)");
  // The buddy is what makes the "&F" of the label work: its shortcut moves the focus to the font
  // list, since a label takes none itself.
  EXPECT_EQ(window->Label1->buddy(), window->lstFontName);
  // The preview's inside is 60 twips narrower than the box: 5235.
  EXPECT_DOUBLE_EQ(window->Parole->ScaleWidth(), PixelsToTwipsX(TwipsToPixelsX(5295) - 4));
}

TEST_F(OptionsWindowTest, NoCaptionIsCutOrRunsIntoTheNextControl) {
  auto window = Open();
  window->show();
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    // Buttons without text have no caption to cut, and those directly under the tab control belong
    // to it and not to a page.
    if (b->text().isEmpty() || b->parent() == window->SSTab1) continue;
    // A push button's hint has a floor of its own; its caption needs its text and a margin.
    const int needed = qobject_cast<QPushButton*>(b) != nullptr
                           ? b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 8
                           : b->sizeHint().width();
    // For a push button the "&" is taken out before measuring, because it marks the shortcut and
    // takes no room on screen. For the others, such as check boxes, the size hint also covers the
    // indicator beside the text.
    EXPECT_LE(needed, b->width()) << b->objectName().toStdString();
  }
  const std::pair<QLabel*, QWidget*> pairs[] = {{window->Label1, window->lstFontName},
                                                {window->Label3, window->lblCompensation}};
  // QRect::right() is x + width - 1, the last column the label covers. A label at x 4 and 30 wide
  // ends at 33, and the next control may begin at 33 or later. bottom() below works the same way.
  for (const auto& [label, next] : pairs)
    EXPECT_LE(label->geometry().right(), next->x()) << label->objectName().toStdString();
  EXPECT_LE(window->lblOpzDatabase->geometry().bottom(), window->lblOpenDir->y());
}

TEST_F(OptionsWindowTest, TheBoxedLabelsShowTheirBorderOnEverySide) {
  auto window = Open();
  window->show();
  // Each side's middle pixel stands apart from the page behind the label, so the box reads as
  // closed on the tab page's light background.
  const auto luma = [](QRgb c) { return qGray(c); };
  const std::pair<int, QLabel*> labels[] = {{0, window->lblOpenDir}, {2, window->lblCompensation}};
  for (const auto& [tab, label] : labels) {
    window->SSTab1->setCurrentIndex(tab);
    QApplication::processEvents();
    const QImage page = window->SSTab1->widget(tab)->grab().toImage();
    // The reference is the page two pixels above the middle of the label's top edge, outside its
    // border. label->x() and y() count from the label's parent, so they fit this image only while
    // the label sits directly on the page.
    const int behind = luma(page.pixel(label->x() + label->width() / 2, label->y() - 2));
    const QImage box = label->grab().toImage();
    const int w = box.width();
    const int h = box.height();
    // Pixels count from 0, so the far edges are w - 1 and h - 1. Each side has to differ from the
    // page by at least 40 of the 255 grey levels, whether darker or lighter.
    const struct {
      const char* side;
      QPoint at;
    } sides[] = {
        {"top", {w / 2, 0}}, {"bottom", {w / 2, h - 1}}, {"left", {0, h / 2}}, {"right", {w - 1, h / 2}}};
    for (const auto& s : sides)
      EXPECT_GE(std::abs(luma(box.pixel(s.at)) - behind), 40)
          << label->objectName().toStdString() << " " << s.side;
  }
}

TEST_F(OptionsWindowTest, FocusFollowsTheTabOrder) {
  auto window = Open();
  window->show();
  // The order does not follow the tabs from front to back: chkAutoplay stands on the first tab and
  // yet comes last, after the two buttons. A control added to the window needs its place in this
  // list.
  const std::vector<QWidget*> order = {
      window->SSTab1,         window->cmdSfogliaDatabase, window->lstFontName,     window->lstFontSize,
      window->chkFontBold,    window->cmdColoreTesto,     window->cmdColoreSfondo, window->cmdColoreSelezione,
      window->cmdColoreOmbra, window->chkAutoFont,        window->chkOmbra,        window->vscCompensation,
      window->cmdOk,          window->cmdAnnulla,         window->chkAutoplay};
  for (std::size_t i = 1; i < order.size(); ++i) {
    // The next widget in the chain that takes the focus by Tab.
    // The tab control takes the focus through its tab bar.
    QWidget* from = order[i - 1]->focusProxy() != nullptr ? order[i - 1]->focusProxy() : order[i - 1];
    // The focus chain is a ring, so the loop below also stops when it is back at its start; the
    // comparison then fails instead of the test hanging.
    QWidget* next = from->nextInFocusChain();
    // Widgets hidden on their own (the tab bar's scroll buttons) are passed over; the controls of
    // the tabs in the back are counted.
    while (next != from && (!(next->focusPolicy() & Qt::TabFocus) || next->isHidden()))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, order[i]) << order[i - 1]->objectName().toStdString() << " then "
                              << next->metaObject()->className() << " " << next->objectName().toStdString();
  }
}

TEST_F(OptionsWindowTest, EveryShowingStartsOnTheGeneralTabFromConfig) {
  QWidget owner;
  OptionsDialogWindow host(services, dialogs, &owner);
  int showings = 0;
  std::vector<int> tabs;
  std::vector<bool> bold;
  QTimer user;
  // MostraModale returns only once the dialog is closed, so the user's part has to run inside the
  // dialog's own event loop. Ticks that find no visible options dialog do nothing.
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* shown = dynamic_cast<frmOpzioni*>(QApplication::activeModalWidget());
    if (shown == nullptr || !shown->isVisible()) return;
    // The state is recorded before it is disturbed. The other tab and the cleared box are then
    // left behind on purpose, so that a second showing that merely kept the old controls would
    // report tab 2 and not bold.
    tabs.push_back(shown->SSTab1->currentIndex());
    bold.push_back(shown->chkFontBold->isChecked());
    shown->SSTab1->setCurrentIndex(2);
    shown->chkFontBold->setChecked(false);
    shown->cmdAnnulla->click();
    ++showings;
  });
  // The timer has to run before the first showing, because nothing after that call is reached
  // until the dialog has been dismissed.
  user.start(5);
  host.MostraModale();
  host.MostraModale();
  EXPECT_EQ(showings, 2);
  EXPECT_EQ(tabs, std::vector<int>({0, 0}));
  EXPECT_EQ(bold, std::vector<bool>({true, true}));
  // Both showings ended with Cancel after a change, so nothing may have reached the registry.
  EXPECT_TRUE(registry.writes.empty());
}

}  // namespace
}  // namespace zelto
