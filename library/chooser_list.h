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
inline constexpr int kSortByTitle = 0;
inline constexpr int kSortByAuthor = 1;
inline constexpr int kSortByAlbum = 2;

inline constexpr const char* kChooserCaption = "Song selection";
// How a song without album ("?") shows its album.
inline constexpr const char* kNoAlbumText = "<None>";
inline constexpr const char* kNoAlbum = "?";

// The album as the list shows it: "<None>" for exactly "?".
std::string AlbumText(const std::string& album);

// The item text of `song` in sort order `order` (0 title, 1 author, 2 album; another order
// gives the title order's text), Windows-1252.
std::string ItemText(const SongEntry& song, int order);

// "Song selection - N songs" (the plural also for one song).
std::string ListCaption(int count);

// One item of the list: its text as shown and the 1-based index of its song in gSongs.
struct ListItem {
  QString text;
  std::int32_t id = 0;
};

// The list's collation: alphabetical, locale-aware, without regard to letter case, of whole
// item texts. It is the same on every desktop (the English rules of the Unicode collation),
// so a library reads in one order wherever it is opened. Accented letters sort beside their
// base letter; punctuation, "<" among it, before letters and digits.
int CompareItems(const QString& a, const QString& b);

// The items of songs 1 to `count` of `songs` in sort order `order`, in the collation's order.
// Items whose texts compare equal keep the order of their songs.
std::vector<ListItem> SortedItems(const std::vector<SongEntry>& songs, int count, int order);

// The enabled state of what needs a selected item or a non-empty list.
struct ChooserEnabling {
  bool choose = false;      // cmdOk and "&Open": an item is selected
  bool random = false;      // the random song, menu and button: the list is not empty
  bool properties = false;  // "&Properties" and its button: an item is selected
  bool remove = false;      // "&Delete" and its button: an item is selected
  bool operator==(const ChooserEnabling&) const = default;
};
ChooserEnabling ChooserEnablingFor(bool selected, bool notEmpty);

// The position of the random song among `count` items, each equally likely, drawn from the
// program's one random generator; nothing for an empty list.
std::optional<std::int32_t> RandomItem(std::int32_t count);

// The tag that hands a song back: its index in decimal.
std::string SongTag(std::int32_t id);

}  // namespace zelto
