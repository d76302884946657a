#pragma once
// The song chooser as the rest of the program reaches it through its one instance. The window
// may be unloaded (the options dialog's OK discards it); every call but `Scarica` loads it
// hidden first, and that loading fills its list in the current sort order and selects the
// first song.

#include <string>

namespace zelto {

class SongChooser {
 public:
  virtual ~SongChooser() = default;

  // Shows the chooser modally and answers its tag: the decimal index of the chosen song in
  // gSongs, "F=" and the path of an external song without its extension, or "" when nothing
  // was chosen.
  virtual std::string MostraModale() = 0;
  // Loads the window hidden when it is not loaded.
  virtual void Carica() = 0;
  // Discards the window; the next use loads it again.
  virtual void Scarica() = 0;
  // Refills the list in the current sort order, keeping the selected song selected.
  virtual void AggiornaLista() = 0;
  // Selects the item whose data is `songIndex`; when none has it, the selection stays.
  virtual void SelezionaBrano(int songIndex) = 0;
  // The song index (item data) of the selected item, or -1 when no item is selected.
  virtual int BranoSelezionato() = 0;
};

}  // namespace zelto
