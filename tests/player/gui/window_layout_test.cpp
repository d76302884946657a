/*
 * Checks the main window's menus, toolbar, geometry, start-up state, saved placement and logo
 * frames. The fixture builds the window without starting it, so tests that skip Form_Load see the
 * controls as constructed, and the others see what start-up made of them and of the registry.
 * Settings must therefore be stored before Form_Load. Positions and sizes are given in twips and
 * converted to pixels for comparison, so the checks don't depend on one screen resolution.
 */
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QSlider>
#include <QToolBar>

#include "platform/widgets/twips.h"
#include "store/timeline.h"
#include "tests/player/gui/window_fixture.h"
#include "tests/support/layout_expectations.h"

namespace zelto {
namespace {

using test::ExpectMenu;
using test::Twips;
using test::WindowTest;

// Each row gives an entry's object name, caption, shortcut and whether it is enabled; a row of two
// nulls is a separator. Song properties and the three transport commands start disabled because no
// song is loaded.
TEST_F(WindowTest, MenusAsDesigned) {
  const QKeySequence none;
  const QList<QAction*> bar = window->menuBar()->actions();
  ASSERT_EQ(bar.size(), 4);
  ExpectMenu(window->mnufile, "&File",
             {{"mnuFileLoad", "&Open", QKeySequence("Ctrl+O"), true},
              {nullptr, nullptr},
              {"mnuFileRileggiDB", "&Reload index", QKeySequence("F5"), true},
              {"mnuFileAggiornaDB", "&Update index", QKeySequence("Ctrl+F5"), true},
              {nullptr, nullptr},
              {"mnuFileExit", "&Exit", QKeySequence("Ctrl+X"), true}});
  ExpectMenu(window->mnuVis, "&View",
             {{"mnuVisMixer", "&Volume control", QKeySequence("Ctrl+V"), true},
              {"mnuVisCalibratura", "Cali&brate...", QKeySequence("Ctrl+C"), true},
              {nullptr, nullptr},
              {"mnuVisInfo", "Song &Properties", QKeySequence("Ctrl+I"), false},
              {nullptr, nullptr},
              {"mnuVisOpzioni", "&Options...", none, true}});
  ExpectMenu(window->mnuSound, "&Karaoke",
             {{"mnuSoundPlay", "&Play", QKeySequence("F2"), false},
              {"mnuSoundPause", "&Pause/continue", QKeySequence("F3"), false},
              {"mnuSoundStop", "&Stop", QKeySequence("F4"), false}});
  ExpectMenu(window->mnuHelp, "&Help",
             {{"mnuHelpWebHome", "&Zelto home page", none, true},
              {"mnuHelpWebLinks", "Zelto &links", none, true},
              {nullptr, nullptr},
              {"mnuHelpAbout", "&About Zelto Player", QKeySequence("F1"), true}});
}

TEST_F(WindowTest, ToolbarButtonsTooltipsAndSeparators) {
  // Indexed by button number, which starts at 1, so slot 0 is a filler. Separators take a number
  // too, which is why Play is 9, and a null from slot 1 on marks one.
  const char* tips[] = {nullptr,
                        "Open",
                        "Song informations",
                        nullptr,
                        "Video calibration",
                        "Options",
                        "Volume control",
                        "Visit Zelto Web site",
                        nullptr,
                        "Play",
                        "Pause",
                        "Stop"};
  const QList<QAction*> actions = window->tlbBar->actions();
  ASSERT_EQ(actions.size(), 11);
  for (int i = 1; i <= 11; ++i) {
    // The array goes by button number and the toolbar's own list from 0, so button i must be the
    // very action at i - 1; the click handler's numbers rest on this order.
    QAction* a = window->tlbButtons[static_cast<std::size_t>(i)];
    EXPECT_EQ(actions[i - 1], a);
    if (tips[i] == nullptr) {
      EXPECT_TRUE(a->isSeparator()) << i;
    } else {
      EXPECT_EQ(a->toolTip(), tips[i]) << i;
      EXPECT_FALSE(a->icon().isNull()) << i;
    }
  }
}

TEST_F(WindowTest, ControlsStandWhereTheDesignPutsThem) {
  EXPECT_EQ(window->windowTitle(), "Zelto Karaoke Player");
  // A twip is 1/1440 inch: at 96 dots an inch 15 of them make a pixel, and 420 make 28.
  EXPECT_EQ(window->tlbBar->geometry().height(), TwipsToPixelsY(420));
  EXPECT_EQ(window->lblPosition->geometry(), Twips(3660, 60, 570, 240));
  EXPECT_EQ(window->sldPosition->geometry(), Twips(4260, 0, 1755, 375));
  EXPECT_EQ(window->lblTrackLength->geometry(), Twips(6060, 60, 570, 240));
  // The panel starts at 420, just where the toolbar's height ends.
  EXPECT_EQ(window->SSPanel1->geometry(), Twips(0, 420, 2175, 675));
  // At 15, 15 and 2145 by 645, the logo leaves a rim of 15 twips all round in the panel of 2175 by
  // 675.
  EXPECT_EQ(window->imgLogo->geometry(), Twips(15, 15, 2145, 645));
  EXPECT_EQ(window->lblPosition->text(), "0' 00\"");
  EXPECT_EQ(window->lblTrackLength->text(), "0' 00\"");
  EXPECT_EQ(window->NumeroRighe(), 4);
  // The slider's timer runs from construction; starting without a song is what stops it, as a
  // later test checks.
  EXPECT_TRUE(window->tmrSlider.isActive());
  EXPECT_EQ(window->tmrSlider.interval(), 500);
  EXPECT_FALSE(window->tmrLogo.isActive());
  // This holds only until the first tick, which sets the interval of the frame it shows.
  EXPECT_EQ(window->tmrLogo.interval(), 500);
}

TEST_F(WindowTest, TimeLabelsStayReadableOnTheWordsBackground) {
  window->Form_Load("");
  // The window takes the words' background (black by default); the toolbar's panels keep
  // the desktop's colours, so their text does not vanish into it.
  for (const QLabel* label : {window->lblPosition, window->lblTrackLength}) {
    const QPalette p = label->palette();
    // The colours are looked up by the roles the label paints with, so the check holds whichever
    // roles those are.
    EXPECT_NE(p.color(label->foregroundRole()), p.color(label->backgroundRole()))
        << label->objectName().toStdString();
    EXPECT_NE(window->tlbBar->palette().color(QPalette::Window), QColor(Qt::black));
  }
}

TEST_F(WindowTest, StartWithoutASongOffersNoTransport) {
  window->Form_Load("");
  EXPECT_EQ(window->windowTitle(), "Zelto Player 98 4.1 beta");
  // A calibration offer would be answered by the fixture and not listed here, so an empty list
  // means that start-up had no other message.
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(ui.pointer, vbDefault);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->mnuSoundPlay->isEnabled());
  EXPECT_FALSE(window->mnuSoundPause->isEnabled());
  EXPECT_FALSE(window->mnuSoundStop->isEnabled());
  EXPECT_FALSE(window->mnuVisInfo->isEnabled());
  EXPECT_TRUE(window->mnuFileLoad->isEnabled());
  // The toolbar must agree with the menus: 9 is Play and 2 the song's properties, both off, while
  // opening a song and the options stay available.
  EXPECT_FALSE(window->tlbButtons[9]->isEnabled());
  EXPECT_FALSE(window->tlbButtons[2]->isEnabled());
  EXPECT_TRUE(window->tlbButtons[1]->isEnabled());
  EXPECT_TRUE(window->tlbButtons[5]->isEnabled());
  EXPECT_FALSE(window->sldPosition->isEnabled());
  EXPECT_FALSE(window->tmrSlider.isActive());
  EXPECT_EQ(MaxEventi, 100);
  // The settings were applied to the words area.
  EXPECT_EQ(window->Parole->FontName(), "Arial");
  EXPECT_TRUE(window->Parole->FontBold());
  EXPECT_EQ(window->Parole->BackColour(), Config.Sfondo);
}

TEST_F(WindowTest, ThePlacementIsRestoredAndSavedOnClose) {
  SalvaImpostazione(registry, "Finestra", "Left", "1500");
  SalvaImpostazione(registry, "Finestra", "Top", "900");
  SalvaImpostazione(registry, "Finestra", "Width", "9000");
  SalvaImpostazione(registry, "Finestra", "Height", "6000");
  window->Form_Load("");
  // At 15 twips a pixel the window opens at 100, 60 with a size of 600 by 400.
  EXPECT_EQ(window->pos(), QPoint(TwipsToPixelsX(1500), TwipsToPixelsY(900)));
  EXPECT_EQ(window->size(), QSize(TwipsToPixelsX(9000), TwipsToPixelsY(6000)));
  // Multiples of 15, so at 96 dots an inch the way to pixels and back loses nothing: 10500 becomes
  // 700 pixels and is stored as 10500 again.
  window->move(TwipsToPixelsX(3000), TwipsToPixelsY(1200));
  window->resize(TwipsToPixelsX(10500), TwipsToPixelsY(6300));
  window->close();
  EXPECT_EQ(LeggiImpostazione(registry, "Finestra", "Left", ""), "3000");
  EXPECT_EQ(LeggiImpostazione(registry, "Finestra", "Top", ""), "1200");
  EXPECT_EQ(LeggiImpostazione(registry, "Finestra", "Width", ""), "10500");
  EXPECT_EQ(LeggiImpostazione(registry, "Finestra", "Height", ""), "6300");
  EXPECT_EQ(LeggiImpostazione(registry, "Finestra", "FullScreen", ""), "0");
}

TEST_F(WindowTest, ClosingWhileMaximisedStoresOnlyTheFlag) {
  // Width is stored beforehand and Left is not, so the checks below catch both an overwritten
  // value and a newly written one. The size from before maximising must survive in the registry.
  SalvaImpostazione(registry, "Finestra", "Width", "9000");
  window->Form_Load("");
  window->showMaximized();
  window->close();
  EXPECT_EQ(LeggiImpostazione(registry, "Finestra", "FullScreen", ""), "-1");
  EXPECT_EQ(LeggiImpostazione(registry, "Finestra", "Width", ""), "9000");
  EXPECT_EQ(LeggiImpostazione(registry, "Finestra", "Left", "none"), "none");
  // The next start opens maximised.
  Make();
  window->Form_Load("");
  EXPECT_TRUE(window->isMaximized());
}

TEST_F(WindowTest, ANarrowedWindowSpringsBackAndTheWordsAreaFollowsTheWidth) {
  window->Form_Load("");
  window->resize(TwipsToPixelsX(6000), window->height());
  // The least width, 8300 twips, is no whole number of pixels at 15 twips each: 553 fall short, so
  // 554 are needed, which is 8310. The two checks together allow less than one pixel above the
  // limit.
  EXPECT_GE(PixelsToTwipsX(window->frameGeometry().width()), 8300);
  EXPECT_LT(PixelsToTwipsX(window->frameGeometry().width()), 8300 + TwipsPerPixelX());
  window->resize(TwipsToPixelsX(12000), window->height());
  // Both follow the client area, not the window's outer frame.
  EXPECT_EQ(window->Parole->width(), window->client->width());
  EXPECT_EQ(window->tlbBar->width(), window->client->width());
}

TEST_F(WindowTest, LogoAnimationFrames) {
  // No frame has been shown until the first tick.
  EXPECT_EQ(window->LogoMostrato(), 0);
  const int want[] = {1, 2, 3, 1, 2, 3};
  // The interval set at a tick is how long the frame just shown stays: 800 ms for frame 1 and 600
  // for the other two.
  const int intervals[] = {800, 600, 600, 800, 600, 600};
  for (int i = 0; i < 6; ++i) {
    // Called by hand while the timer is stopped, so the test waits for nothing and no stray tick
    // moves the counter.
    window->tmrLogo_Timer();
    EXPECT_EQ(window->FotogrammaLogo, want[i]);
    EXPECT_EQ(window->LogoMostrato(), want[i]);
    EXPECT_EQ(window->tmrLogo.interval(), intervals[i]);
  }
}

TEST_F(WindowTest, ToolbarSeparatorsAndUnknownButtonsDoNothing) {
  window->Form_Load("");
  // Two separators, then the numbers just outside 1 to 11 and a negative one: the handler has to
  // ignore them without a message.
  for (int b : {3, 8, 0, 12, -1}) window->tlbBar_ButtonClick(b);
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace zelto
