#pragma once
// The chooser's commands that change the song library: adding songs from another directory,
// deleting a song, and opening a song file outside the database. They run in one user action
// each and tell the user through Ui; the window hands in its refill of the list.
//
// Paths are the system's bytes (UTF-8) and are shown as they are; titles are Windows-1252.

#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs/common_dialog.h"
#include "store/song_index.h"
#include "store/song_messages.h"

namespace zelto {

inline constexpr const char* kTitoloAggiungi = "Add a new ZLT song";
inline constexpr const char* kTitoloApriEsterno = "Open a ZLT file";
inline constexpr std::uint32_t kFlagsAggiungi = 0x281204;
inline constexpr std::uint32_t kFlagsApriEsterno = 0x281004;
inline constexpr int kLunghezzaNomiAggiungi = 8192;
// Both choosers show song files only, whatever filter the converter left in the control.

inline constexpr const char* kMsgTroppiFile =
    "Warning: you have selected too many files! Try again selecting fewer files to add.";
inline constexpr const char* kMsgStessaDirectory =
    "You can't add a song from the same directory of your database! Select a different directory or "
    "run the \"Update index\" function to synchronize the index with the currently stored files.";
inline constexpr const char* kMsgUnBrano =
    "One song has been correctly imported. Remember to edit its properties and assign it to an album!";
inline constexpr const char* kMsgNBrani =
    " songs have been correctly imported. Remember to edit the properties and assign them to an album!";
// Our own texts for what the add and delete commands could not do.
inline constexpr const char* kMsgCopiaFallita = "Can't copy the song into the database: ";
inline constexpr const char* kMsgIndiceNonScritto = "Can't write the song into the index: ";
inline constexpr const char* kMsgFileNonEliminati = "Some files of the song could not be deleted:";
inline constexpr const char* kMsgBranoRimasto = "The song stays in the database.";

// The chooser's answer split: the directory (ending in the separator) and the chosen names.
struct SceltaFile {
  std::string directory;
  std::vector<std::string> names;
  bool operator==(const SceltaFile&) const = default;
};

// Splits a chooser's answer: with a NUL, the directory before it and the names after it, one
// between each pair of NULs; without one, the full path of a single file. Empty names are
// dropped.
SceltaFile DividiScelta(const std::string& answer);

// The base name of a chosen file: its name less the last four characters (the extension),
// whatever the extension's length; "" when nothing would remain.
std::string NomeBase(const std::string& fileName);

// The end message of the add command for `count` songs (1 or more).
std::string MessaggioImportati(int count);

// The add command. `aggiornaLista` refills the chooser's list and gives it the focus; it runs
// after the index is reloaded, whenever a song was entered in the index.
void AggiungiBrani(CMDialog& dialog, const IndexServices& services,
                   const std::function<void()>& aggiornaLista);

// The files of the database directory that belong to song `name`: its base name, a point and
// one extension ("name.zlt", "name.mid", "name.bak"). A file whose base name differs only in
// letter case belongs to it only where no file of the exact name is there (the file the player
// would open for the song), and never when that spelling has a song file of its own beside the
// song's ("song.zlt" beside "Song.zlt" is another song). The files of a song whose name only
// begins the same way ("name.x.zlt") and the index itself are not among them.
std::vector<std::string> FileDelBrano(const FileSystem& fs, const std::string& name);

// The delete command for song `songIndex` of gSongs: asks, deletes the song's files, its index
// entry, and reloads the index. Answers true when the song list was reloaded (the caller then
// refills the list and gives it the focus).
bool EliminaBrano(const IndexServices& services, int songIndex);

// The open-external command: answers the chooser's tag for the chosen song, "F=" followed by
// its path without extension, or "" when nothing is to be opened. A chosen path too long for
// the chooser's name text is told.
std::string ApriZltEsterno(CMDialog& dialog, const FileSystem& fs, Ui& ui);

}  // namespace zelto
