// The chooser as designed: size, frame, controls, menus, toolbar and tab order.
#include <QActionGroup>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "platform/widgets/twips.h"
#include "platform/winapi/gui/rebar_strip.h"
#include "tests/library/gui/chooser_fixture.h"
#include "tests/support/layout_expectations.h"

namespace zelto {
namespace {

using test::ChooserTest;
using test::ExpectMenu;
using test::Twips;

TEST_F(ChooserTest, MenusWithEveryEntryCaptionAndShortcut) {
  frmSelectSong& w = Load();
  // An empty key sequence stands for an entry without a shortcut; the rows with a null caption are
  // the separators.
  const QKeySequence none;
  ASSERT_EQ(w.menuBar->actions().size(), 3);
  ExpectMenu(w.mnufile, "&File",
             {{"mnuFileOpen", "&Open", QKeySequence("F2")},
              {"mnuFileOpenZlt", "Open an external &ZLT...", QKeySequence("Shift+F2")},
              {"mnuFileRandom", "Open &random song", none},
              {"mnuFileSep1", nullptr, none},
              {"mnuFileProperties", "&Properties", QKeySequence("F4")},
              {"mnuFileSep2", nullptr, none},
              {"mnuFileExit", "&Exit", QKeySequence("Ctrl+Q")}});
  ExpectMenu(w.mnuView, "&View",
             {{"mnuViewSort_0", "Sort by &Title", QKeySequence("F5")},
              {"mnuViewSort_1", "Sort by &Author", QKeySequence("F6")},
              {"mnuViewSort_2", "Sort by Album", QKeySequence("F7")}});
  ExpectMenu(w.mnuData, "&Database",
             {{"mnuDataAdd", "&Add", QKeySequence("Ctrl+Ins")},
              {"mnuDataDelete", "&Delete", QKeySequence("Del")},
              {"mnuDataSep1", nullptr, none},
              {"mnuDataConvert", "&Convert from KAR...", QKeySequence("F3")},
              {"mnuDataSep2", nullptr, none},
              {"mnuDataReload", "Reload index", QKeySequence("F8")},
              {"mnuDataRebuild", "Rebuild index", QKeySequence("F9")}});
  // The array and the menu count alike from 0, so the number given to mnuViewSort_Click is also
  // the entry's place in the menu.
  EXPECT_EQ(w.mnuViewSort[1], w.mnuView->actions()[1]);
}

TEST_F(ChooserTest, ToolbarOfFourteenButtonsWithTheSortGroup) {
  frmSelectSong& w = Load();
  // Indexed by button number, from 1, so element 0 is only a filler. The other nulls, at 5, 8 and
  // 12, are the separators.
  const char* tips[] = {nullptr,
                        "Add a new song",
                        "Edit song properties",
                        "Delete song",
                        "Open a random song",
                        nullptr,
                        "Open a ZLT file",
                        "Convert/import KAR files",
                        nullptr,
                        "Sort by Title",
                        "Sort by Author",
                        "Sort by Album",
                        nullptr,
                        "Reload index",
                        "Update index"};
  const QList<QAction*> actions = w.tlbBar->actions();
  ASSERT_EQ(actions.size(), 14);
  for (int i = 1; i <= 14; ++i) {
    QAction* a = w.tlbButtons[static_cast<std::size_t>(i)];
    // The toolbar's own list counts from 0 and tlbButtons from 1, so button 1 is actions[0].
    EXPECT_EQ(actions[i - 1], a) << i;
    if (tips[i] == nullptr) {
      EXPECT_TRUE(a->isSeparator()) << i;
      continue;
    }
    EXPECT_EQ(a->toolTip(), tips[i]) << i;
    // allGray() is also true for a null image, so this catches a missing icon as well as a picture
    // without any colour.
    EXPECT_FALSE(a->icon().pixmap(16, 16).toImage().allGray()) << i;
    // Only the sort buttons 9 to 11 stay pressed; being in one exclusive group, one of them at
    // most is checked at a time.
    EXPECT_EQ(a->isCheckable(), i >= 9 && i <= 11) << i;
  }
  EXPECT_TRUE(w.tlbButtons[9]->isChecked());
  EXPECT_EQ(w.sortGroup->actions().size(), 3);
  EXPECT_TRUE(w.sortGroup->isExclusive());
}

TEST_F(ChooserTest, EveryToolbarButtonStandsOnTheToolbarAsItsIconAlone) {
  frmSelectSong& w = Load();
  w.show();
  QCoreApplication::sendPostedEvents();  // the buttons take the toolbar's look
  for (int i = 1; i <= 14; ++i) {
    QAction* a = w.tlbButtons[static_cast<std::size_t>(i)];
    // A separator is not represented by a QToolButton, so the cast below would give null for it.
    if (a->isSeparator()) continue;
    auto* button = qobject_cast<QToolButton*>(w.tlbBar->widgetForAction(a));
    ASSERT_NE(button, nullptr) << i;
    // None is pushed off into the toolbar's overflow menu.
    EXPECT_TRUE(button->isVisible()) << i;
    EXPECT_LE(button->geometry().right(), w.tlbBar->width()) << i;
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << i;
  }
}

TEST_F(ChooserTest, TheRebarBehindTheToolbarSpansTheWindowItStandsIn) {
  // Loaded over the main window, as the program does: a window with an owner has no size of
  // its own until it is laid out.
  QWidget owner;
  // A second host, because the fixture's own has no owner window. It is declared after owner and
  // so is destroyed first.
  SongChooserHost over(SelectSongServices{ui, fs, profile, dialogs, windows, &commands}, &owner);
  over.Carica();
  frmSelectSong& w = *over.Window();
  // The empty name matches any object name, and the search stays with the direct children of the
  // client area.
  auto* strip = w.client->findChild<RebarStrip*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->pos(), QPoint(0, 0));
  // Checked both before and after show(), since a strip sized from a window not yet laid out could
  // come out too narrow.
  EXPECT_GE(strip->width(), w.client->width());
  w.show();
  EXPECT_GE(strip->width(), w.client->width());
}

TEST_F(ChooserTest, AFixedDialogOfTheDesignSizeWithoutCloseButtons) {
  frmSelectSong& w = Load();
  w.show();
  // The design is in twips, 1440 to the inch. At 96 dpi that is 15 to a pixel, so 5715 by 4575
  // becomes 381 by 305.
  EXPECT_EQ(w.client->size(), QSize(TwipsToPixelsX(5715), TwipsToPixelsY(4575)));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  // The design size covers the client area only; the menu bar's height comes on top of it.
  EXPECT_EQ(w.height(), w.client->height() + w.menuBar->height());
  const Qt::WindowFlags flags = w.windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  // The mask joins several flags, and the result is zero only if none of them is set.
  EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));

  EXPECT_EQ(w.tlbBar->geometry(), Twips(0, 0, 5715, 420));
  EXPECT_EQ(w.pnlMain->geometry(), Twips(0, 420, 5715, 3735));
  EXPECT_EQ(w.lstBrani->parentWidget(), w.pnlMain);
  // Relative to the panel and not to the window: the panel starts at 420, so the list's top lies
  // 480 twips below the top of the client area.
  EXPECT_EQ(w.lstBrani->geometry(), Twips(60, 60, 5535, 3420));
  // The panel ends at 420 + 3735 = 4155, which leaves 45 twips above the buttons. They end at
  // 4545, 30 above the bottom edge.
  EXPECT_EQ(w.cmdOk->geometry(), Twips(3240, 4200, 1155, 345));
  EXPECT_EQ(w.cmdAnnulla->geometry(), Twips(4500, 4200, 1155, 345));
  EXPECT_EQ(w.cmdOk->text(), "&Ok");
  EXPECT_EQ(w.cmdAnnulla->text(), "Cancel");
  EXPECT_TRUE(w.cmdOk->isDefault());
  EXPECT_TRUE(w.lstBrani->font().bold());
  EXPECT_DOUBLE_EQ(w.lstBrani->font().pointSizeF(), 9.75);
}

TEST_F(ChooserTest, TabOrderRunsFromTheListToTheButtonsAndTheToolbar) {
  frmSelectSong& w = Load();
  // Where each stands in the focus chain that starts at the list (the list's own parts and the
  // panel may stand in between).
  std::vector<QWidget*> chain;
  // The focus chain is a ring, so the walk ends when the next widget is the list again. The limit
  // of 64 stops it if the ring does not lead back there.
  for (QWidget* x = w.lstBrani; chain.size() < 64; x = x->nextInFocusChain()) {
    chain.push_back(x);
    if (x->nextInFocusChain() == w.lstBrani) break;
  }
  // A widget that is not in the chain gets the chain's length as its place.
  const auto at = [&](QWidget* x) { return std::find(chain.begin(), chain.end(), x) - chain.begin(); };
  EXPECT_LT(at(w.lstBrani), at(w.cmdOk));
  EXPECT_LT(at(w.cmdOk), at(w.cmdAnnulla));
  EXPECT_LT(at(w.cmdAnnulla), at(w.tlbBar));
  // Proves that the toolbar was found. As the places before it are strictly smaller, the list and
  // both buttons were found too.
  EXPECT_LT(at(w.tlbBar), static_cast<std::ptrdiff_t>(chain.size()));
}

TEST_F(ChooserTest, TheCaptionBeforeTheFirstFillAndOkDisabledAtCreation) {
  // Built directly and not through the host, whose load would fill the list and so change the
  // caption and the enabling.
  frmSelectSong w(SelectSongServices{ui, fs, profile, dialogs, windows, nullptr});
  EXPECT_EQ(w.windowTitle(), "Song selection");
  EXPECT_FALSE(w.cmdOk->isEnabled());
  EXPECT_EQ(w.Tag, "");
  // Only OK starts out disabled here. The first fill then sets the menu entry together with OK, as
  // an empty list shows.
  EXPECT_TRUE(w.mnuFileOpen->isEnabled());
}

}  // namespace
}  // namespace zelto
