#pragma once
// A SongChooser for tests: records every call in `calls` (with the song count at that moment
// for Carica) and answers the selection and the tag from fields.

#include <string>
#include <vector>

#include "library/song_chooser.h"
#include "store/song_index.h"

namespace zelto::test {

class RecordingChooser : public SongChooser {
 public:
  std::vector<std::string> calls;
  std::string tag;
  int selected = -1;
  // Where the window's own steps are written beside the chooser's (may be null).
  std::vector<std::string>* log = nullptr;

  std::string MostraModale() override {
    Record("MostraModale");
    return tag;
  }
  void Carica() override { Record("Carica songs=" + std::to_string(gSongCount)); }
  void Scarica() override { Record("Scarica"); }
  void AggiornaLista() override { Record("AggiornaLista songs=" + std::to_string(gSongCount)); }
  void SelezionaBrano(int songIndex) override {
    Record("SelezionaBrano " + std::to_string(songIndex));
    selected = songIndex;
  }
  int BranoSelezionato() override {
    Record("BranoSelezionato");
    return selected;
  }

 private:
  void Record(const std::string& call) {
    calls.push_back(call);
    if (log != nullptr) log->push_back(call);
  }
};

}  // namespace zelto::test
