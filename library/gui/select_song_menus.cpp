// The chooser's menu bar and toolbar, and the commands whose work comes with the library
// commands, the properties editor and the converter.
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "library/gui/chooser_icons.h"
#include "library/gui/select_song_window.h"
#include "platform/widgets/menu_entries.h"

namespace zelto {
namespace {

// One row of the toolbar. The index serves as the slot in tlbButtons, as the suffix of the object
// name and as the case in tlbBar_ButtonClick. AbilitaBottoni also uses slots 2 to 4 and the sort
// code slots 9 to 11, so a renumbered row must change in all those places.
struct ToolbarButton {
  int index;
  const char* tooltip;  // null for a separator
  int image;
  bool sort;  // one of the button group of the sort orders
};

// The indices run from 1 to 14 without a gap, separators included, and slot 0 of tlbButtons stays
// null.
constexpr ToolbarButton kToolbar[] = {
    {1, "Add a new song", 1, false},
    {2, "Edit song properties", 2, false},
    {3, "Delete song", 3, false},
    {4, "Open a random song", 11, false},
    {5, nullptr, 0, false},
    {6, "Open a ZLT file", 4, false},
    {7, "Convert/import KAR files", 5, false},
    {8, nullptr, 0, false},
    {9, "Sort by Title", 6, true},
    {10, "Sort by Author", 7, true},
    {11, "Sort by Album", 8, true},
    {12, nullptr, 0, false},
    {13, "Reload index", 9, false},
    {14, "Update index", 10, false},
};

}  // namespace

// Creates the entries that AbilitaBottoni enables and disables, so it must run before the list can
// raise a click or Form_Load is called.
void frmSelectSong::CreaMenu() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName("menuBar");
  const QKeySequence none;

  mnufile = Menu(menuBar, "mnufile", "&File");
  mnuFileOpen = Entry(mnufile, "mnuFileOpen", "&Open", QKeySequence(Qt::Key_F2));
  mnuFileOpenZlt =
      Entry(mnufile, "mnuFileOpenZlt", "Open an external &ZLT...", QKeySequence(Qt::SHIFT | Qt::Key_F2));
  mnuFileRandom = Entry(mnufile, "mnuFileRandom", "Open &random song", none);
  mnuFileSep1 = Separator(mnufile, "mnuFileSep1");
  mnuFileProperties = Entry(mnufile, "mnuFileProperties", "&Properties", QKeySequence(Qt::Key_F4));
  mnuFileSep2 = Separator(mnufile, "mnuFileSep2");
  mnuFileExit = Entry(mnufile, "mnuFileExit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_Q));

  mnuView = Menu(menuBar, "mnuView", "&View");
  mnuViewSort[0] = Entry(mnuView, "mnuViewSort_0", "Sort by &Title", QKeySequence(Qt::Key_F5));
  mnuViewSort[1] = Entry(mnuView, "mnuViewSort_1", "Sort by &Author", QKeySequence(Qt::Key_F6));
  mnuViewSort[2] = Entry(mnuView, "mnuViewSort_2", "Sort by Album", QKeySequence(Qt::Key_F7));

  mnuData = Menu(menuBar, "mnuData", "&Database");
  mnuDataAdd = Entry(mnuData, "mnuDataAdd", "&Add", QKeySequence(Qt::CTRL | Qt::Key_Insert));
  mnuDataDelete = Entry(mnuData, "mnuDataDelete", "&Delete", QKeySequence(Qt::Key_Delete));
  mnuDataSep1 = Separator(mnuData, "mnuDataSep1");
  mnuDataConvert = Entry(mnuData, "mnuDataConvert", "&Convert from KAR...", QKeySequence(Qt::Key_F3));
  mnuDataSep2 = Separator(mnuData, "mnuDataSep2");
  mnuDataReload = Entry(mnuData, "mnuDataReload", "Reload index", QKeySequence(Qt::Key_F8));
  mnuDataRebuild = Entry(mnuData, "mnuDataRebuild", "Rebuild index", QKeySequence(Qt::Key_F9));

  // The lambda drops the checked flag that triggered carries, and holds the member pointer by
  // value because it outlives this call.
  const auto on = [this](QAction* action, void (frmSelectSong::*handler)()) {
    connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };
  on(mnuFileOpen, &frmSelectSong::mnuFileOpen_Click);
  on(mnuFileOpenZlt, &frmSelectSong::mnuFileOpenZlt_Click);
  on(mnuFileRandom, &frmSelectSong::mnuFileRandom_Click);
  on(mnuFileProperties, &frmSelectSong::mnuFileProperties_Click);
  on(mnuFileExit, &frmSelectSong::mnuFileExit_Click);
  // Each entry keeps its own copy of i, which is the sort order: the third entry calls
  // mnuViewSort_Click(2), by album.
  for (int i = 0; i < 3; ++i)
    connect(mnuViewSort[static_cast<std::size_t>(i)], &QAction::triggered, this,
            [this, i] { mnuViewSort_Click(i); });
  on(mnuDataAdd, &frmSelectSong::mnuDataAdd_Click);
  on(mnuDataDelete, &frmSelectSong::mnuDataDelete_Click);
  on(mnuDataReload, &frmSelectSong::mnuDataReload_Click);
  on(mnuDataRebuild, &frmSelectSong::mnuDataRebuild_Click);
  // The entry runs the converter too, as its caption promises, beside toolbar button 7.
  on(mnuDataConvert, &frmSelectSong::ConvertiKar);
}

// Needs tlbBar, so CreaControlli must have run before it.
void frmSelectSong::CreaToolbar() {
  sortGroup = new QActionGroup(this);
  // In an exclusive group a click on the checked button leaves it checked, so once one is set
  // AggiornaLista finds an order to refill by.
  sortGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (const ToolbarButton& b : kToolbar) {
    QAction* action = nullptr;
    // A separator gets no image, tooltip or handler, but it still takes its slot and object name
    // below, which keeps the numbering in step with the table.
    if (b.tooltip == nullptr) {
      action = tlbBar->addSeparator();
    } else {
      action = tlbBar->addAction(ChooserToolbarImage(b.image), QString());
      action->setToolTip(QString::fromUtf8(b.tooltip));
      if (b.sort) {
        action->setCheckable(true);
        sortGroup->addAction(action);
      }
      const int index = b.index;
      connect(action, &QAction::triggered, this, [this, index] { tlbBar_ButtonClick(index); });
    }
    action->setObjectName(QStringLiteral("tlbBar_%1").arg(b.index));
    tlbButtons[static_cast<std::size_t>(b.index)] = action;
  }
  // This emits no triggered, so nothing is filled yet. Form_Load's AggiornaLista later finds
  // button 9 checked and sorts with order 0.
  tlbButtons[9]->setChecked(true);  // by title when the window is created
}

// Sends each button to the same handler as its menu entry, so both ways in behave alike. The case
// numbers are the table's indices.
void frmSelectSong::tlbBar_ButtonClick(int button) {
  switch (button) {
    case 1:
      mnuDataAdd_Click();
      break;
    case 2:
      mnuFileProperties_Click();
      break;
    case 3:
      mnuDataDelete_Click();
      break;
    case 4:
      mnuFileRandom_Click();
      break;
    case 6:
      mnuFileOpenZlt_Click();
      break;
    case 7:
      ConvertiKar();
      break;
    case 9:
      // The order is the button number less 9. Qt has already checked the clicked button by now;
      // the check made inside the sort matters when the order comes from the menu.
      mnuViewSort_Click(0);
      break;
    case 10:
      mnuViewSort_Click(1);
      break;
    case 11:
      mnuViewSort_Click(2);
      break;
    case 13:
      mnuDataReload_Click();
      break;
    case 14:
      mnuDataRebuild_Click();
      break;
    default:
      break;  // the separators and anything else
  }
}

void frmSelectSong::mnuDataAdd_Click() { AggiungiBrani(); }
void frmSelectSong::mnuDataDelete_Click() { EliminaBrano(); }
void frmSelectSong::mnuFileOpenZlt_Click() { ApriZltEsterno(); }
void frmSelectSong::mnuFileProperties_Click() { ModificaBrano(); }

// The qualified name is needed because this member hides the free function of the same name.
// Passing the window itself gives the converter the chooser's overrides for refilling the list,
// selecting a song and opening the properties editor.
void frmSelectSong::ConvertiKar() { zelto::ConvertiKar({ui_, fs_, profile_, CMDialog1, MidiFile1, *this}); }

}  // namespace zelto
