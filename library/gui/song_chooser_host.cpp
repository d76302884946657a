#include "library/gui/song_chooser_host.h"

#include "library/gui/song_list_box.h"

namespace zelto {

SongChooserHost::SongChooserHost(SelectSongServices services, QWidget* owner)
    : services_(services), owner_(owner) {}

SongChooserHost::~SongChooserHost() { delete window_.data(); }

void SongChooserHost::Carica() {
  if (window_) return;
  window_ = new frmSelectSong(services_, owner_.data());
  window_->Form_Load();
}

void SongChooserHost::Scarica() {
  if (!window_) return;
  if (window_->isVisible()) {
    // Discarded while shown (by a command run from inside it): the showing ends and the window
    // goes once its modal loop has returned.
    window_->hide();
    window_->deleteLater();
    window_ = nullptr;
    return;
  }
  delete window_.data();
}

std::string SongChooserHost::MostraModale() {
  Carica();
  window_->ClearCloseRequest();
  window_->exec();
  if (!window_) return {};  // discarded while shown
  if (window_->CloseRequested()) {
    // A window closed by the desktop hands back nothing, as Cancel does, and is discarded: the
    // next use loads it again.
    Scarica();
    return {};
  }
  return window_->Tag;
}

void SongChooserHost::AggiornaLista() {
  Carica();
  window_->AggiornaLista();
}

void SongChooserHost::SelezionaBrano(int songIndex) {
  Carica();
  window_->SelezionaBrano(songIndex);
}

int SongChooserHost::BranoSelezionato() {
  Carica();
  const int selected = window_->lstBrani->ListIndex();
  return selected >= 0 ? window_->lstBrani->ItemData(selected) : -1;
}

}  // namespace zelto
