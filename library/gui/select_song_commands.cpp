// The chooser's library commands (add, delete, open an external song, reload and rebuild the
// index) and its properties command, over the library's rules.
#include "library/gui/select_song_window.h"
#include "library/gui/song_list_box.h"
#include "library/library_commands.h"

namespace zelto {

void frmSelectSong::AggiungiBrani() {
  zelto::AggiungiBrani(CMDialog1, IndexServices{fs_, profile_, ui_}, [this] {
    AggiornaLista();
    lstBrani->setFocus();
  });
}

void frmSelectSong::EliminaBrano() {
  const int position = lstBrani->ListIndex();
  if (position < 0) return;
  const auto song = static_cast<std::int16_t>(lstBrani->ItemData(position));
  if (!zelto::EliminaBrano(IndexServices{fs_, profile_, ui_}, song)) return;
  // The refill selects the song that now has the deleted one's index, if any.
  AggiornaLista();
  lstBrani->setFocus();
}

void frmSelectSong::ApriZltEsterno() {
  const std::string tag = zelto::ApriZltEsterno(CMDialog1, fs_, ui_);
  if (tag.empty()) return;
  Tag = tag;
  hide();
}

void frmSelectSong::mnuDataReload_Click() {
  // Disabled meanwhile, so that no command of the chooser starts inside the reload.
  setEnabled(false);
  if (indexCommands_ != nullptr) indexCommands_->RileggiDB();
  setEnabled(true);
  lstBrani->setFocus();
}

void frmSelectSong::mnuDataRebuild_Click() {
  setEnabled(false);
  if (indexCommands_ != nullptr) indexCommands_->SincronizzaDB();
  setEnabled(true);
  lstBrani->setFocus();
}

void frmSelectSong::ModificaBrano() {
  ChooserHooks chooser;
  chooser.branoSelezionato = [this] {
    const int position = lstBrani->ListIndex();
    return position < 0 ? -1 : lstBrani->ItemData(position);
  };
  chooser.aggiornaLista = [this] { AggiornaLista(); };
  chooser.selezionaBrano = [this](int song) { SelezionaBrano(song); };
  chooser.abilitaBottoni = [this] { AbilitaBottoni(); };
  chooser.focusLista = [this] { lstBrani->setFocus(); };
  zelto::ModificaBrano(InfoBranoServices{ui_, fs_, profile_, std::move(chooser)}, this, mostraInfoBrano);
}

}  // namespace zelto
