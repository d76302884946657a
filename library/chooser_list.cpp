// The song chooser's list rules.
#include "library/chooser_list.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "platform/text/ansi.h"
#include "store/random_generator.h"

namespace zelto {
namespace {

// The collator is built on the first call and then shared by CompareItems and SortedItems, so
// single comparisons and whole sorts follow the same rules.
const QCollator& Collation() {
  static const QCollator collator = [] {
    QCollator c{QLocale(QLocale::English, QLocale::UnitedStates)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare one by one, so "10" sorts before "2".
    c.setNumericMode(false);
    c.setIgnorePunctuation(false);
    return c;
  }();
  return collator;
}

}  // namespace

std::string AlbumText(const std::string& album) { return album == kNoAlbum ? kNoAlbumText : album; }

// The text doubles as the sort key: its leading field decides the order. Title "A", author "B" and
// album "?" give "B: A - <None>" by author.
std::string ItemText(const SongEntry& song, int order) {
  const std::string album = AlbumText(song.Album);
  switch (order) {
    case kSortByAuthor:
      return song.Author + ": " + song.Title + " - " + album;
    case kSortByAlbum:
      return album + " : " + song.Title + " (" + song.Author + ")";
    default:
      return song.Title + " (" + song.Author + ") - " + album;
  }
}

std::string ListCaption(int count) {
  return std::string(kChooserCaption) + " - " + std::to_string(count) + " songs";
}

int CompareItems(const QString& a, const QString& b) { return Collation().compare(a, b); }

std::vector<ListItem> SortedItems(const std::vector<SongEntry>& songs, int count, int order) {
  // Slot 0 holds no listed song, so four entries with a count of 9 give n = 3. The empty case is
  // split off because std::clamp must not get an upper bound of -1 below 0.
  const int n = songs.empty() ? 0 : std::clamp(count, 0, static_cast<int>(songs.size()) - 1);
  std::vector<ListItem> items;
  items.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    items.push_back({QString::fromUtf8(AnsiToUtf8(ItemText(songs[static_cast<std::size_t>(i)], order))), i});
  // Texts compared pair by pair: the comparison stops at the first difference, which is quicker
  // here than building a whole collation key for every text.
  const QCollator& collation = Collation();
  // Stability keeps texts differing only in case in index order.
  std::stable_sort(items.begin(), items.end(), [&](const ListItem& a, const ListItem& b) {
    return collation.compare(a.text, b.text) < 0;
  });
  return items;
}

ChooserEnabling ChooserEnablingFor(bool selected, bool notEmpty) {
  // The values fill choose, random, properties and remove by position, so reordering the struct's
  // fields changes their meaning.
  return {selected, notEmpty, selected, selected};
}

std::optional<std::int32_t> RandomItem(std::int32_t count) {
  if (count <= 0) return std::nullopt;
  return RandomPosition(count);
}

std::string SongTag(std::int32_t id) { return std::to_string(id); }

}  // namespace zelto
