#pragma once
// The song index of the database directory, "zelto.zix" in Config.OpenDir: an INI file with
// section "Songs" (key: a song's file base name; value: title "|" author "|" album) and
// section "Album" (one key per album, value "|"; "?" stands for no album). And the song list
// loaded from it, gSongs[1..gSongCount] in the order of the index's keys.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/result.h"
#include "platform/fs/file_system.h"
#include "platform/profile/profile.h"
#include "platform/ui/ui.h"

namespace zelto {

// One song of the index.
struct SongEntry {
  std::string FileName;  // base name without directory and extension: the key in "Songs"
  std::string Title;
  std::string Author;
  std::string Album;  // "?" for none
  bool operator==(const SongEntry&) const = default;
};

// The song list: element 0 is never used; the songs are 1 to gSongCount.
extern std::vector<SongEntry> gSongs;
extern std::int16_t gSongCount;

inline constexpr const char* kFileIndice = "zelto.zix";
inline constexpr const char* kSezioneBrani = "Songs";
inline constexpr const char* kSezioneAlbum = "Album";
// The value of every key of "Album" (only the presence of a key counts).
inline constexpr const char* kValoreAlbum = "|";

// The stand-in for a "|" of a title or author in an entry: the broken bar of Windows-1252, which
// looks alike and cannot split the entry at its separators.
inline constexpr char kSostitutoSeparatore = '\xA6';

// A title or author as an entry holds it: every "|" as kSostitutoSeparatore, every CR and LF as
// a blank. An entry built from a song's header thus reads back as that song's title, author
// and album.
std::string TestoVoce(std::string_view text);

// The services the index procedures use.
struct IndexServices {
  FileSystem& fs;
  Profile& profile;
  Ui& ui;
};

// Config.OpenDir followed by "zelto.zix".
std::string PercorsoIndice();

// The value of `key` in `section` of the index, or `def`; for an empty `key` the names of the
// section's keys, each followed by a NUL. The list holds every name, however long it is.
std::string LeggiChiaveIndice(Profile& profile, const std::string& section, const std::string& key,
                              const std::string& def);

// Writes `key` = `value` in `section` of the index; an empty `value` deletes the key. The
// index file is the old or the new one whatever happens; the Status says which.
Status ScriviChiaveIndice(Profile& profile, const std::string& section, const std::string& key,
                          const std::string& value);

// Takes the next name off a list of names each followed by a NUL: false, with `item` empty and
// `list` unchanged, when the list is empty or begins with a NUL.
bool EstraiVoce(std::string& list, std::string& item);
// The same on a view of the list, which is shortened without copying the rest of the list.
bool EstraiVoce(std::string_view& list, std::string& item);

// Title, author and album of song `name` as the index holds them. An entry that is missing or
// empty gives "", "" and ""; a value with fewer than two "|" gives its text up to the first
// "|" as title, the rest as author (or "" when there is no "|") and "?" (no album).
void LeggiBrano(Profile& profile, const std::string& name, std::string& title, std::string& author,
                std::string& album);
// The same fields from the value of an entry.
void SplitSongValue(std::string_view value, std::string& title, std::string& author, std::string& album);

// Writes the entry of song `name` and, unless `album` is "?", the key of its album, both in
// one replacement of the file. The title and author are written as TestoVoce gives them, a CR or
// LF in the album as a blank. The Status is that of the song's entry: a song name that could not
// be read back as the same key (empty, blanks around it, "=", a leading "[" or ";") fails and
// writes nothing. An album name that cannot be a key gets no key in "Album".
// With `written`, an album already in it is not written again: a rebuild writes each album's
// key once, however many songs it has.
using AlbumsWritten = std::unordered_set<std::string>;
Status ScriviBrano(Profile& profile, const std::string& name, const std::string& title,
                   const std::string& author, const std::string& album, AlbumsWritten* written = nullptr);

// Writes the key of `album` in "Album", "?" included, a CR or LF in it as a blank; an album
// name that cannot be a key (an empty one among them) is passed over. With `written`, an album
// in it is passed over too, and one written is added to it.
Status RegistraAlbum(Profile& profile, const std::string& album, AlbumsWritten* written = nullptr);

// Deletes the entry of song `name` from "Songs".
Status EliminaVoceIndice(Profile& profile, const std::string& name);

// Loads gSongs and gSongCount from the index, with the messages for a database directory, a
// drive or an index that cannot be reached (a drive that is not ready may be retried). The
// list stays empty when the index cannot be read. The hourglass is shown meanwhile and the
// pointer found is restored before each message and at the end.
void CaricaIndice(const IndexServices& services);

// What a rebuild could not do. `status` is the failure that ended it early: a directory that
// cannot be listed (nothing is changed), or an index that cannot be written (the index stays
// as it was and the song list is loaded from it). The song files and entries left out along
// the way are counted and listed, each with its reason naming the file or the entry.
struct RebuildReport {
  Status status;
  int skipped = 0;
  Status firstSkipped;
  std::vector<Status> skips;
};

// Brings the index in line with the song files of the database directory: every song file
// gets an entry from its own header, every entry without a song file goes, every album in use
// gets its key; then gSongs holds the songs in the index's key order. Of song files whose
// names differ only in letter case, the first in byte order (the one the player opens) gets
// the entry and each other one is counted as skipped, 58, never merged into that entry. Window events are
// served after every file and every entry. Each of the two phases reaches the disk in one atomic replacement
// of the index, so an interruption leaves the old index or the new one.
RebuildReport RicostruisciIndice(const IndexServices& services);

}  // namespace zelto
