// The chooser's list: refill in a sort order, selection, enabling, and the hand-back through
// the tag (OK, Cancel, Exit, double-click, the random song).
#include <QAction>
#include <QPushButton>

#include "library/chooser_list.h"
#include "library/gui/select_song_window.h"
#include "library/gui/song_list_box.h"
#include "platform/text/ansi.h"
#include "store/song_index.h"

namespace zelto {

// The selected song is carried over the refill by its item datum, because its position changes
// with the order and Fill drops the selection without raising a click.
void frmSelectSong::mnuViewSort_Click(int Index) {
  ui_.SetMousePointer(vbHourglass);
  const int selected = lstBrani->ListIndex();
  // Zero stands for no selection, and the refilled list then stays without one.
  const auto remembered = static_cast<std::int16_t>(selected >= 0 ? lstBrani->ItemData(selected) : 0);
  lstBrani->Fill(SortedItems(gSongs, gSongCount, Index));
  if (remembered > 0) SelezionaBrano(remembered);
  setWindowTitle(QString::fromUtf8(ListCaption(lstBrani->ListCount())));
  // Orders 0 to 2 sit on buttons 9 to 11, so album (2) checks button 11. setChecked does not emit
  // triggered, so this handler is not entered again.
  if (Index >= 0 && Index <= 2) tlbButtons[static_cast<std::size_t>(9 + Index)]->setChecked(true);
  ui_.SetMousePointer(vbDefault);
}

void frmSelectSong::AggiornaLista() {
  // The sort ends by setting the default pointer, so the caller's pointer is kept here and put
  // back afterwards.
  const int pointer = ui_.MousePointer();
  ui_.SetMousePointer(vbHourglass);
  for (int order = 0; order < 3; ++order) {
    if (tlbButtons[static_cast<std::size_t>(9 + order)]->isChecked()) {
      mnuViewSort_Click(order);
      break;
    }
  }
  ui_.SetMousePointer(pointer);
}

// An id that is not in the list leaves the selection as it was.
void frmSelectSong::SelezionaBrano(int id) {
  for (int i = 0; i < lstBrani->ListCount(); ++i) {
    if (lstBrani->ItemData(i) == id) {
      lstBrani->SetListIndex(i);
      return;
    }
  }
}

void frmSelectSong::AbilitaBottoni() {
  const ChooserEnabling e = ChooserEnablingFor(lstBrani->ListIndex() >= 0, lstBrani->ListCount() > 0);
  cmdOk->setEnabled(e.choose);
  mnuFileOpen->setEnabled(e.choose);
  tlbButtons[4]->setEnabled(e.random);
  mnuFileRandom->setEnabled(e.random);
  tlbButtons[2]->setEnabled(e.properties);
  mnuFileProperties->setEnabled(e.properties);
  tlbButtons[3]->setEnabled(e.remove);
  mnuDataDelete->setEnabled(e.remove);
}

void frmSelectSong::lstBrani_Click() {
  const int selected = lstBrani->ListIndex();
  if (selected >= 0) Tag = SongTag(lstBrani->ItemData(selected));
  AbilitaBottoni();
}

// The click handler runs first so that the tag names the selected song before the window hides.
void frmSelectSong::lstBrani_DblClick() {
  lstBrani_Click();
  cmdOk_Click();
}

void frmSelectSong::cmdOk_Click() { mnuFileOpen_Click(); }
void frmSelectSong::cmdAnnulla_Click() { mnuFileExit_Click(); }

// Hiding ends the modal loop, and the host then returns whatever the tag holds.
void frmSelectSong::mnuFileOpen_Click() { hide(); }

void frmSelectSong::mnuFileExit_Click() {
  Tag.clear();
  hide();
}

void frmSelectSong::mnuFileRandom_Click() {
  const std::optional<std::int32_t> position = RandomItem(lstBrani->ListCount());
  // Without a position the chooser stays open and the tag is untouched. Otherwise only the tag
  // changes, not the list's selection.
  if (!position) return;
  Tag = SongTag(lstBrani->ItemData(*position));
  hide();
}

}  // namespace zelto
