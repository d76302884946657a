#pragma once
// The chooser's one instance as the rest of the program reaches it: it loads the window hidden
// on first use (which fills the list by title and selects the first song), shows it modally,
// and discards it when asked, or when a close request of the desktop ended a showing.

#include <QPointer>
#include <QWidget>

#include "library/gui/select_song_window.h"
#include "library/song_chooser.h"

namespace zelto {

class SongChooserHost : public SongChooser {
 public:
  // `owner` is the window the chooser stands over while shown (the main window).
  SongChooserHost(SelectSongServices services, QWidget* owner = nullptr);
  ~SongChooserHost() override;

  std::string MostraModale() override;
  void Carica() override;
  void Scarica() override;
  void AggiornaLista() override;
  void SelezionaBrano(int songIndex) override;
  int BranoSelezionato() override;

  // The loaded window, or nullptr when it is not loaded.
  frmSelectSong* Window() const { return window_.data(); }

 private:
  SelectSongServices services_;
  QPointer<QWidget> owner_;
  // Goes null by itself when the owner takes the window with it.
  QPointer<frmSelectSong> window_;
};

}  // namespace zelto
