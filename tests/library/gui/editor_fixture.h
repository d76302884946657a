#pragma once
// The properties editor over a database of its own, with a chooser double whose selection the
// test sets and whose refills are counted.

#include <memory>
#include <string>
#include <vector>

#include "library/gui/info_brano_window.h"
#include "library/song_chooser.h"
#include "tests/library/library_fixture.h"

namespace zelto::test {

// The chooser as the editor sees it: a selected song index and a record of the calls.
class FakeChooser : public SongChooser {
 public:
  int selected = -1;
  int refills = 0;
  std::vector<int> selections;
  // When set, a refill leaves this song selected, as a re-sorted list puts another song at
  // the selected position.
  int selectedAfterRefill = 0;

  std::string MostraModale() override { return ""; }
  void Carica() override {}
  void Scarica() override {}
  void AggiornaLista() override {
    ++refills;
    if (selectedAfterRefill > 0) selected = selectedAfterRefill;
  }
  void SelezionaBrano(int songIndex) override {
    selections.push_back(songIndex);
    selected = songIndex;
  }
  int BranoSelezionato() override { return selected; }
};

class EditorTest : public LibraryTest {
 protected:
  EditorTest() {
    frmInfoBrano::AlbumCorrente.clear();
    frmInfoBrano::IndiceAlbum = 0;
  }

  // Loads the editor for song `song` of the list.
  frmInfoBrano& Open(int song) {
    songChooser.selected = song;
    editor = std::make_unique<frmInfoBrano>(InfoBranoServices{ui, fs, profile, songChooser});
    return *editor;
  }
  std::vector<std::string> Items() const {
    std::vector<std::string> out;
    for (int i = 0; i < editor->AlbumListCount(); ++i) out.push_back(editor->AlbumItem(i));
    return out;
  }

  FakeChooser songChooser;
  std::unique_ptr<frmInfoBrano> editor;
};

}  // namespace zelto::test
