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

void frmSelectSong::mnuViewSort_Click(int Index) {
  ui_.SetMousePointer(vbHourglass);
  const int selected = lstBrani->ListIndex();
  const auto remembered = static_cast<std::int16_t>(selected >= 0 ? lstBrani->ItemData(selected) : 0);
  lstBrani->Fill(VociOrdinate(gSongs, gSongCount, Index));
  if (remembered > 0) SelezionaBrano(remembered);
  setWindowTitle(QString::fromUtf8(CaptionElenco(lstBrani->ListCount())));
  if (Index >= 0 && Index <= 2) tlbButtons[static_cast<std::size_t>(9 + Index)]->setChecked(true);
  ui_.SetMousePointer(vbDefault);
}

void frmSelectSong::AggiornaLista() {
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

void frmSelectSong::SelezionaBrano(int id) {
  for (int i = 0; i < lstBrani->ListCount(); ++i) {
    if (lstBrani->ItemData(i) == id) {
      lstBrani->SetListIndex(i);
      return;
    }
  }
}

void frmSelectSong::AbilitaBottoni() {
  const AbilitazioneScelta e = AbilitazionePer(lstBrani->ListIndex() >= 0, lstBrani->ListCount() > 0);
  cmdOk->setEnabled(e.scegli);
  mnuFileOpen->setEnabled(e.scegli);
  tlbButtons[4]->setEnabled(e.casuale);
  mnuFileRandom->setEnabled(e.casuale);
  tlbButtons[2]->setEnabled(e.proprieta);
  mnuFileProperties->setEnabled(e.proprieta);
  tlbButtons[3]->setEnabled(e.elimina);
  mnuDataDelete->setEnabled(e.elimina);
}

void frmSelectSong::lstBrani_Click() {
  const int selected = lstBrani->ListIndex();
  if (selected >= 0) Tag = TagDiBrano(lstBrani->ItemData(selected));
  AbilitaBottoni();
}

void frmSelectSong::lstBrani_DblClick() {
  lstBrani_Click();
  cmdOk_Click();
}

void frmSelectSong::cmdOk_Click() { mnuFileOpen_Click(); }
void frmSelectSong::cmdAnnulla_Click() { mnuFileExit_Click(); }

void frmSelectSong::mnuFileOpen_Click() { hide(); }

void frmSelectSong::mnuFileExit_Click() {
  Tag.clear();
  hide();
}

void frmSelectSong::mnuFileRandom_Click() {
  const std::optional<std::int32_t> position = PosizioneCasuale(lstBrani->ListCount());
  if (!position) return;
  Tag = TagDiBrano(lstBrani->ItemData(*position));
  hide();
}

}  // namespace zelto
