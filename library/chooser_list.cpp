// The song chooser's list rules.
#include "library/chooser_list.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

#include "platform/text/ansi.h"
#include "store/random_generator.h"

namespace zelto {
namespace {

const QCollator& Collation() {
  static const QCollator collator = [] {
    QCollator c{QLocale(QLocale::English, QLocale::UnitedStates)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(false);
    c.setIgnorePunctuation(false);
    return c;
  }();
  return collator;
}

}  // namespace

std::string AlbumText(const std::string& album) { return album == kNoAlbum ? kNoAlbumText : album; }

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
  const int n = songs.empty() ? 0 : std::clamp(count, 0, static_cast<int>(songs.size()) - 1);
  std::vector<ListItem> items;
  items.reserve(static_cast<std::size_t>(std::max(n, 0)));
  // One sort key per item, compared as bytes: far quicker than comparing texts pair by pair
  // through the collation at every step of the sort.
  std::vector<QCollatorSortKey> keys;
  keys.reserve(items.capacity());
  for (int i = 1; i <= n; ++i) {
    ListItem item{QString::fromUtf8(AnsiToUtf8(ItemText(songs[static_cast<std::size_t>(i)], order))), i};
    keys.push_back(Collation().sortKey(item.text));
    items.push_back(std::move(item));
  }
  std::vector<std::size_t> positions(items.size());
  std::iota(positions.begin(), positions.end(), std::size_t{0});
  std::stable_sort(positions.begin(), positions.end(),
                   [&](std::size_t x, std::size_t y) { return keys[x].compare(keys[y]) < 0; });
  std::vector<ListItem> sorted;
  sorted.reserve(items.size());
  for (std::size_t k : positions) sorted.push_back(std::move(items[k]));
  return sorted;
}

ChooserEnabling ChooserEnablingFor(bool selected, bool notEmpty) {
  return {selected, notEmpty, selected, selected};
}

std::optional<std::int32_t> RandomItem(std::int32_t count) {
  if (count <= 0) return std::nullopt;
  return RandomPosition(count);
}

std::string SongTag(std::int32_t id) { return std::to_string(id); }

}  // namespace zelto
