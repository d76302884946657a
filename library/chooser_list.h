#pragma once
// The song chooser's list: the item text of each sort order, the caption, the one collation
// by which the list orders its items, the enabling of the commands that need a selection and
// the random song. Item texts are Windows-1252 bytes as the index holds them; they meet the
// collation and the screen as Unicode.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/song_index.h"

namespace zelto {

// The sort orders, as the View menu's entries and the sort buttons number them.
inline constexpr int kOrdinePerTitolo = 0;
inline constexpr int kOrdinePerAutore = 1;
inline constexpr int kOrdinePerAlbum = 2;

inline constexpr const char* kCaptionScelta = "Song selection";
// How a song without album ("?") shows its album.
inline constexpr const char* kSenzaAlbum = "<None>";
inline constexpr const char* kNessunAlbum = "?";

// The album as the list shows it: "<None>" for exactly "?".
std::string TestoAlbum(const std::string& album);

// The item text of `song` in sort order `order` (0 title, 1 author, 2 album; another order
// gives the title order's text), Windows-1252.
std::string TestoVoce(const SongEntry& song, int order);

// "Song selection - N songs" (the plural also for one song).
std::string CaptionElenco(int count);

// One item of the list: its text as shown and the 1-based index of its song in gSongs.
struct VoceElenco {
  QString text;
  std::int32_t id = 0;
};

// The list's collation: alphabetical, locale-aware, without regard to letter case, of whole
// item texts. It is the same on every desktop (the English rules of the Unicode collation),
// so a library reads in one order wherever it is opened. Accented letters sort beside their
// base letter; punctuation, "<" among it, before letters and digits.
int ConfrontaVoci(const QString& a, const QString& b);

// The items of songs 1 to `count` of `songs` in sort order `order`, in the collation's order.
// Items whose texts compare equal keep the order of their songs.
std::vector<VoceElenco> VociOrdinate(const std::vector<SongEntry>& songs, int count, int order);

// The enabled state of what needs a selected item or a non-empty list.
struct AbilitazioneScelta {
  bool scegli = false;     // cmdOk and "&Open": an item is selected
  bool casuale = false;    // the random song, menu and button: the list is not empty
  bool proprieta = false;  // "&Properties" and its button: an item is selected
  bool elimina = false;    // "&Delete" and its button: an item is selected
  bool operator==(const AbilitazioneScelta&) const = default;
};
AbilitazioneScelta AbilitazionePer(bool selected, bool notEmpty);

// The position of the random song among `count` items, each equally likely, drawn from the
// program's one random generator; nothing for an empty list.
std::optional<std::int32_t> PosizioneCasuale(std::int32_t count);

// The tag that hands a song back: its index in decimal.
std::string TagDiBrano(std::int32_t id);

}  // namespace zelto
