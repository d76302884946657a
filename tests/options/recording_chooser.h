#pragma once
// A song chooser for tests that counts the calls made to it and answers a scripted tag.

#include <string>

#include "library/song_chooser.h"

namespace zelto::test {

class RecordingChooser : public SongChooser {
 public:
  std::string tag;
  int selected = -1;
  int shows = 0, loads = 0, unloads = 0, refills = 0;

  std::string MostraModale() override {
    ++shows;
    return tag;
  }
  void Carica() override { ++loads; }
  void Scarica() override { ++unloads; }
  void AggiornaLista() override { ++refills; }
  void SelezionaBrano(int songIndex) override { selected = songIndex; }
  int BranoSelezionato() override { return selected; }
};

}  // namespace zelto::test
