#pragma once
// The rules of the song-properties editor: which of its buttons are enabled, the albums it
// offers, and the writes of its answer and of its album operations (New, Rename, Delete) to
// the song list, the index and the song files.
//
// Every write goes through the index writer and the header rewriter, each of which leaves its
// file whole. An operation over several songs rewrites each song file first and reaches the
// index in one replacement at its end; when that replacement fails the song files are put back,
// so the index, the files and the song list tell the same story. The user is told which songs
// could not be changed. Texts are Windows-1252; messages are built in UTF-8.

#include <functional>
#include <string>
#include <vector>

#include "store/song_index.h"

namespace zelto {

// How the album box shows the album "?".
inline constexpr const char* kAlbumNessuno = "<None>";
// The value Rename gives the new album's key.
inline constexpr const char* kValoreAlbumRinominato = "0";

// The enabling of the editor's buttons.
struct PulsantiAlbum {
  bool elimina = false;
  bool rinomina = false;
  bool nuovo = false;
  bool ok = false;
  bool operator==(const PulsantiAlbum&) const = default;
};

// From the album box (an item selected or not, its text untrimmed) and the edited flag.
PulsantiAlbum AbilitaBottoniAlbum(bool itemSelected, const std::string& text, bool modificato);

// One album of the index's "Album" section: its key and the text the box shows for it.
struct VoceAlbum {
  std::string key;
  std::string text;
  bool operator==(const VoceAlbum&) const = default;
};

// The albums of the index in the order of its file, "?" shown as "<None>".
std::vector<VoceAlbum> AlbumDellIndice(Profile& profile);

// The album a song gets from the album box's text: "?" for exactly "<None>", else the text
// without leading and trailing blanks.
std::string AlbumDaCasella(const std::string& text);
// A title or author without leading and trailing blanks.
std::string TogliSpazi(const std::string& text);

// Whether `album` can be a song's album: the index holds every album as a key of "Album", so a
// name that could not be found again under itself (empty, blanks around it, "=", a leading "["
// or ";") is refused by New, Rename and OK alike.
bool AlbumAmmesso(const std::string& album);
// The refusal of such a name, UTF-8.
std::string MessaggioAlbumNonAmmesso(const std::string& album);

// True when a title or author holds "|", which would split the song's index entry.
bool ContieneSeparatore(const std::string& text);

inline constexpr const char* kMsgSeparatore =
    "A title or an author can't contain the character \"|\": please remove it.";
inline constexpr const char* kMsgNonSalvato = "The song's properties could not be saved: ";
inline constexpr const char* kMsgBraniNonCambiati = "These songs could not be changed:";
inline constexpr const char* kMsgIndiceNonScrittoAlbum =
    "The index could not be written, no song was changed: ";
inline constexpr const char* kMsgFileNonRipristinato =
    "These song files keep the new album although the index does not; use \"Update index\" to bring "
    "the index in line with them:";
inline constexpr const char* kMsgRinominaSenzaAlbum = "Select the album to rename, then type its new name.";

// Saves the editor's answer for song `n`: title and author trimmed, album from the box, into
// gSongs, the index entry, the song file and the album's key ("?" included). On a failure, an
// album that AlbumAmmesso refuses among them, the song keeps its old properties everywhere and
// the user is told; answers whether it saved.
bool SalvaProprieta(const IndexServices& services, int n, const std::string& titleBox,
                    const std::string& authorBox, const std::string& albumBox);

// New: writes the album's key (value "|"); no test whether it exists.
Status NuovoAlbum(Profile& profile, const std::string& name);

// What an album operation did, for the album box.
struct EsitoAlbum {
  bool done = false;     // it ran to its end (not refused, not cancelled, the index written)
  bool keyKept = false;  // songs still use the old album, so its key and item stay
  int changed = 0;       // songs moved
  bool operator==(const EsitoAlbum&) const = default;
};

// Rename of album `old` (as the box showed it) to `neu` (untrimmed): refused with a message when
// `neu` is a key already or AlbumAmmesso refuses it; asks; moves every song whose album is exactly
// `old`; writes the new key with "0" and then removes the old key, unless a song still uses that
// album (one that could not be changed, or one whose album differs only in letter case, since the
// index does not tell such keys apart). `aggiornaLista` refills the chooser's list.
EsitoAlbum RinominaAlbum(const IndexServices& services, const std::string& old, const std::string& neu,
                         const std::function<void()>& aggiornaLista);

// Delete of `album`: asks, and when songs use it exactly asks again with their count, moves them
// to "?", and removes the album's key on the same terms as Rename.
EsitoAlbum EliminaAlbum(const IndexServices& services, const std::string& album,
                        const std::function<void()>& aggiornaLista);

}  // namespace zelto
