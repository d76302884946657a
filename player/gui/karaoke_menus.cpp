// The menu bar and the toolbar of the main window, the toolbar's dispatch and the logo
// animation.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "platform/widgets/menu_entries.h"
#include "player/gui/karaoke_window.h"
#include "player/gui/toolbar_icons.h"

namespace zelto {
namespace {

// Gives the menu bar and the toolbar one shared set of handlers. A menu entry calls its handler
// directly, while a toolbar button sends its number through a switch to the same handler. That
// number is also the button's slot in tlbButtons, which AbilitaFunzioni uses to switch buttons on
// and off, so table, switch and slots must agree. Both bars have to be built before
// AbilitaFunzioni first runs, since it uses their actions unchecked. The logo timer is separate
// and only steps through the frames.
struct ToolbarButton {
  int index;
  const char* tooltip;  // null for a separator
  int icon;
};

// Icons 5 and 6 stand in that order in the image list: the volume button shows icon 6 and the
// web site button icon 5.
constexpr ToolbarButton kToolbar[] = {
    {1, "Open", 1},
    {2, "Song informations", 2},
    {3, nullptr, 0},
    {4, "Video calibration", 3},
    {5, "Options", 4},
    {6, "Volume control", 6},
    {7, "Visit Zelto Web site", 5},
    {8, nullptr, 0},
    {9, "Play", 7},
    {10, "Pause", 8},
    {11, "Stop", 9},
};

}  // namespace

void frmKaraoke::CreaMenu() {
  QMenuBar* bar = menuBar();
  const QKeySequence none;

  mnufile = Menu(bar, "mnufile", "&File");
  mnuFileLoad = Entry(mnufile, "mnuFileLoad", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), true);
  mnufile->addSeparator();
  mnuFileRileggiDB = Entry(mnufile, "mnuFileRileggiDB", "&Reload index", QKeySequence(Qt::Key_F5), true);
  mnuFileAggiornaDB =
      Entry(mnufile, "mnuFileAggiornaDB", "&Update index", QKeySequence(Qt::CTRL | Qt::Key_F5), true);
  mnufile->addSeparator();
  mnuFileExit = Entry(mnufile, "mnuFileExit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_X), true);

  mnuVis = Menu(bar, "mnuVis", "&View");
  mnuVisMixer = Entry(mnuVis, "mnuVisMixer", "&Volume control", QKeySequence(Qt::CTRL | Qt::Key_V), true);
  mnuVisCalibratura =
      Entry(mnuVis, "mnuVisCalibratura", "Cali&brate...", QKeySequence(Qt::CTRL | Qt::Key_C), true);
  mnuVis->addSeparator();
  mnuVisInfo = Entry(mnuVis, "mnuVisInfo", "Song &Properties", QKeySequence(Qt::CTRL | Qt::Key_I), false);
  mnuVis->addSeparator();
  mnuVisOpzioni = Entry(mnuVis, "mnuVisOpzioni", "&Options...", none, true);

  mnuSound = Menu(bar, "mnuSound", "&Karaoke");
  mnuSoundPlay = Entry(mnuSound, "mnuSoundPlay", "&Play", QKeySequence(Qt::Key_F2), false);
  mnuSoundPause = Entry(mnuSound, "mnuSoundPause", "&Pause/continue", QKeySequence(Qt::Key_F3), false);
  mnuSoundStop = Entry(mnuSound, "mnuSoundStop", "&Stop", QKeySequence(Qt::Key_F4), false);

  mnuHelp = Menu(bar, "mnuHelp", "&Help");
  mnuHelpWebHome = Entry(mnuHelp, "mnuHelpWebHome", "&Zelto home page", none, true);
  mnuHelpWebLinks = Entry(mnuHelp, "mnuHelpWebLinks", "Zelto &links", none, true);
  mnuHelp->addSeparator();
  mnuHelpAbout = Entry(mnuHelp, "mnuHelpAbout", "&About Zelto Player", QKeySequence(Qt::Key_F1), true);

  // The handler pointer is captured by value because the parameter is gone by the time an entry is
  // clicked. Passing this as the context ends the connection together with the window.
  const auto on = [this](QAction* action, void (frmKaraoke::*handler)()) {
    QObject::connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };
  on(mnuFileLoad, &frmKaraoke::mnuFileLoad_Click);
  on(mnuFileRileggiDB, &frmKaraoke::mnuFileRileggiDB_Click);
  on(mnuFileAggiornaDB, &frmKaraoke::mnufileAggiornaDB_Click);
  on(mnuFileExit, &frmKaraoke::mnuFileExit_Click);
  on(mnuVisMixer, &frmKaraoke::mnuVisMixer_Click);
  on(mnuVisCalibratura, &frmKaraoke::mnuVisCalibratura_Click);
  on(mnuVisInfo, &frmKaraoke::mnuVisInfo_Click);
  on(mnuVisOpzioni, &frmKaraoke::mnuVisOpzioni_Click);
  on(mnuSoundPlay, &frmKaraoke::mnuSoundPlay_Click);
  on(mnuSoundPause, &frmKaraoke::mnuSoundPause_Click);
  on(mnuSoundStop, &frmKaraoke::mnuSoundStop_Click);
  on(mnuHelpWebHome, &frmKaraoke::mnuHelpWebHome_Click);
  on(mnuHelpWebLinks, &frmKaraoke::mnuHelpWebLinks_Click);
  on(mnuHelpAbout, &frmKaraoke::mnuHelpAbout_Click);
  // Opening this menu refreshes the enabling first, so Play, Pause and Stop match the sequencer at
  // that moment.
  QObject::connect(mnuSound, &QMenu::aboutToShow, this, [this] { mnuSound_Click(); });
}

// Follows the table's order. Indices start at 1 and reach 11, so tlbButtons needs at least 12
// slots, and slot 0 is not filled here.
void frmKaraoke::CreaToolbar() {
  for (const ToolbarButton& b : kToolbar) {
    QAction* action = nullptr;
    if (b.tooltip == nullptr) {
      // Separators take a number, a name and a slot too, which is why Play is button 9 and not 7.
      action = tlbBar->addSeparator();
    } else {
      // The action gets no text of its own, so its words come from the tooltip set next.
      action = tlbBar->addAction(IconaToolbar(b.icon), QString());
      action->setToolTip(QString::fromUtf8(b.tooltip));
      const int index = b.index;
      QObject::connect(action, &QAction::triggered, this, [this, index] { tlbBar_ButtonClick(index); });
    }
    action->setObjectName(QStringLiteral("tlbBar_%1").arg(b.index));
    tlbButtons[static_cast<std::size_t>(b.index)] = action;
  }
}

// Maps a button's number to the menu handler for the same command. A new row in kToolbar also
// needs a case here, or its click does nothing.
void frmKaraoke::tlbBar_ButtonClick(int button) {
  switch (button) {
    case 1:
      mnuFileLoad_Click();
      break;
    case 2:
      mnuVisInfo_Click();
      break;
    case 4:
      mnuVisCalibratura_Click();
      break;
    case 5:
      mnuVisOpzioni_Click();
      break;
    case 6:
      mnuVisMixer_Click();
      break;
    case 7:
      mnuHelpWebHome_Click();
      break;
    case 9:
      mnuSoundPlay_Click();
      break;
    case 10:
      mnuSoundPause_Click();
      break;
    case 11:
      mnuSoundStop_Click();
      break;
    default:
      break;  // the separators and anything else
  }
}

// The dialog saves what OK changed; the words take the settings then, also after a Cancel.
void frmKaraoke::mnuVisOpzioni_Click() {
  if (options_ != nullptr) options_->MostraModale();
  ApplicaConfig();
  // Comes after ApplicaConfig so that the words are redrawn under the settings just applied. The
  // call also refreshes the enabling.
  SincronizzaTesto();
}

// Frames run from 1 to kFotogrammiLogo; the step past the last one goes back to 1, never to 0.
void frmKaraoke::tmrLogo_Timer() {
  ++FotogrammaLogo;
  if (FotogrammaLogo > kFotogrammiLogo) FotogrammaLogo = 1;
  ImpostaLogo(FotogrammaLogo);
  // Set at every tick, because the first frame stays for 800 ms and the others for 600 ms.
  tmrLogo.setInterval(FotogrammaLogo == 1 ? 800 : 600);
}

}  // namespace zelto
