#pragma once
// What the options dialog's OK does with the edited settings: the question when the chosen
// database directory has no index, the settings written, a new index made there, the song
// list reloaded and the song chooser discarded.

#include <string>
#include <vector>

#include "library/song_chooser.h"
#include "platform/fs/file_system.h"
#include "platform/profile/profile.h"
#include "platform/registry/registry.h"
#include "platform/ui/ui.h"
#include "store/settings.h"

namespace zelto {

// What the dialog works with. `chooser` may be null (no chooser to discard).
struct OptionsServices {
  Ui& ui;
  FileSystem& fs;
  Registry& reg;
  Profile& profile;
  SongChooser* chooser;
  char decimalSeparator;
};

inline constexpr const char* kMsgIndiceMancante = "Karaoke index does not exists in ";
inline constexpr const char* kMsgCreaIndice = "Create a new index?";
inline constexpr const char* kMsgIndiceCreato = "Index creation completed.";
inline constexpr const char* kMsgOpzioniNonSalvate =
    "The settings could not be saved, they last only until the program ends: the settings store "
    "cannot be written.";

// One setting as OK writes it.
struct ImpostazioneScritta {
  std::string section;
  std::string name;
  std::string text;
  bool operator==(const ImpostazioneScritta&) const = default;
};

// The twelve settings of the dialog in the order they are written (the window's placement and
// `Salva` are not among them).
std::vector<ImpostazioneScritta> TestiImpostazioni(const ConfigRec& config, char decimalSeparator);

// Writes them with SalvaImpostazione, each one also after a failure; true when all were stored.
bool SalvaOpzioni(Registry& reg, const ConfigRec& config, char decimalSeparator);

// True when `directory` (ending in the separator) holds a normal file "zelto.zix". A test that
// fails counts as no index, so the user is asked rather than the program stopped.
bool IndiceEsiste(const FileSystem& fs, const std::string& directory);

// A new index in Config.OpenDir: an empty "Songs" section and the album "?", then the songs of
// the directory entered from their headers. True when the index was made.
bool CreaIndice(FileSystem& fs, Profile& profile, Ui& ui);

// OK on the edited settings `nuova`: answers false when the user declined to create a missing
// index (the dialog stays open, nothing changed), else replaces Config, saves it (telling the
// user when the store cannot be written), makes the index when needed, reloads the song list,
// discards the chooser and answers true.
bool ConfermaOpzioni(ConfigRec& nuova, const OptionsServices& services);

}  // namespace zelto
