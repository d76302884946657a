/*
 * Checks how stored songs become the rows of the song chooser, and what the window around them
 * offers. ItemText joins a song's fields as Windows-1252 bytes with the sort key first;
 * SortedItems turns those texts into Unicode and orders them, keeping in each row the song's
 * position in the list as its id. Song lists start at index 1, so the helpers put a blank entry at
 * index 0. The caption, the enabling of the commands and the random draw need no songs, only
 * counts or flags.
 */
#include "library/chooser_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "platform/text/ansi.h"
#include "store/random_generator.h"

namespace zelto {
namespace {

// The blank first entry keeps the ids equal to the numbers used as file names in the tests, so an
// expected order can be read directly against the list.
std::vector<SongEntry> List(const std::vector<SongEntry>& songs) {
  std::vector<SongEntry> list{SongEntry{}};
  list.insert(list.end(), songs.begin(), songs.end());
  return list;
}

// The shown texts of the sorted items, as UTF-8.
std::vector<std::string> Texts(const std::vector<ListItem>& items) {
  std::vector<std::string> texts;
  for (const ListItem& i : items) texts.push_back(i.text.toStdString());
  return texts;
}

std::vector<std::int32_t> Ids(const std::vector<ListItem>& items) {
  std::vector<std::int32_t> ids;
  for (const ListItem& i : items) ids.push_back(i.id);
  return ids;
}

TEST(ChooserItemText, EachOrderPutsItsKeyFirstAndShowsNoAlbumAsNone) {
  // The punctuation stays even when the fields are empty. A question mark followed by a blank is
  // an ordinary album name and is shown as it stands.
  const struct {
    const char* what;
    SongEntry song;
    int order;
    std::string expected;
  } cases[] = {
      {"title, no album", {"f", "Alpha", "Beta", "?"}, kSortByTitle, "Alpha (Beta) - <None>"},
      {"author, no album", {"f", "Alpha", "Beta", "?"}, kSortByAuthor, "Beta: Alpha - <None>"},
      {"album, no album", {"f", "Alpha", "Beta", "?"}, kSortByAlbum, "<None> : Alpha (Beta)"},
      {"title, album", {"f", "Alpha", "Beta", "Gold"}, kSortByTitle, "Alpha (Beta) - Gold"},
      {"author, album", {"f", "Alpha", "Beta", "Gold"}, kSortByAuthor, "Beta: Alpha - Gold"},
      {"album, album", {"f", "Alpha", "Beta", "Gold"}, kSortByAlbum, "Gold : Alpha (Beta)"},
      {"only exactly ? is no album", {"f", "T", "A", "? "}, kSortByAlbum, "?  : T (A)"},
      {"empty fields", {"f", "", "", ""}, kSortByTitle, " () - "},
      {"Windows-1252 bytes kept",
       {"f", "Caf\xE9", "M\xFCller", "?"},
       kSortByAuthor,
       "M\xFCller: Caf\xE9 - <None>"},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemText(c.song, c.order), c.expected) << c.what;
}

TEST(ChooserCaption, CountsTheItemsWithThePluralAlways) {
  EXPECT_EQ(ListCaption(0), "Song selection - 0 songs");
  EXPECT_EQ(ListCaption(1), "Song selection - 1 songs");
  EXPECT_EQ(ListCaption(30000), "Song selection - 30000 songs");
}

TEST(ChooserSort, LetterCaseIsIgnoredAndEqualKeysGoByTheRestOfTheText) {
  // By title, ALPHA (Bob) comes before Alpha (Mia), and Beta (Ann) before beta (Zed), because the
  // author follows the title in the text. By album, <None> goes first since its bracket sorts
  // before the letters.
  const auto songs = List({
      {"1", "beta", "Zed", "?"},
      {"2", "Alpha", "Mia", "Gold"},
      {"3", "Beta", "Ann", "Gold"},
      {"4", "gamma", "ann", "?"},
      {"5", "ALPHA", "Bob", "?"},
  });
  // Equal titles follow their authors; "Beta" and "beta" stand together.
  EXPECT_EQ(Ids(SortedItems(songs, 5, kSortByTitle)), (std::vector<std::int32_t>{5, 2, 3, 1, 4}));
  // One author's songs (whatever the case of the name) are ordered by title.
  EXPECT_EQ(Ids(SortedItems(songs, 5, kSortByAuthor)), (std::vector<std::int32_t>{3, 4, 5, 2, 1}));
  // Songs without album stand together, ordered by title, before the named albums.
  EXPECT_EQ(Ids(SortedItems(songs, 5, kSortByAlbum)), (std::vector<std::int32_t>{5, 1, 4, 2, 3}));
}

TEST(ChooserSort, AccentedLettersSortBesideTheirBaseLetterAndShowAsUnicode) {
  const auto songs = List({
      {"1", "Zebra", "x", "?"},
      {"2", "\xC9t\xE9", "x", "?"},  // Été
      {"3", "Eagle", "x", "?"},
      {"4", "Fire", "x", "?"},
      {"5", "Rock & Roll", "x", "?"},
      {"6", "\xE9l\xE8ve", "x", "?"},  // élève
  });
  const auto items = SortedItems(songs, 6, kSortByTitle);
  // Compared by byte value, C9 and E9 would put both French titles after Zebra. The collation
  // places them among the E titles: Eagle, then the two accented words, then Fire.
  EXPECT_EQ(Texts(items), (std::vector<std::string>{"Eagle (x) - <None>", "\xC3\xA9l\xC3\xA8ve (x) - <None>",
                                                    "\xC3\x89t\xC3\xA9 (x) - <None>", "Fire (x) - <None>",
                                                    "Rock & Roll (x) - <None>", "Zebra (x) - <None>"}));
}

TEST(ChooserSort, AnyBytesGiveEverySongOnceInTheCollationsOrder) {
  // A fixed seed gives the same songs on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::vector<SongEntry> songs{SongEntry{}};
  for (int i = 0; i < 3000; ++i) {
    SongEntry s;
    for (std::string* field : {&s.Title, &s.Author, &s.Album}) {
      const int length = static_cast<int>(rng() % 12);
      // Any byte from 0 to 255 can occur, NUL and the codes without a Windows-1252 character
      // included, and fields can be empty.
      for (int k = 0; k < length; ++k) field->push_back(static_cast<char>(rng() % 256));
    }
    if (i % 10 == 0) s.Album = "?";
    songs.push_back(s);
  }
  for (int order = 0; order < 3; ++order) {
    const auto items = SortedItems(songs, 3000, order);
    std::vector<std::int32_t> ids = Ids(items);
    std::sort(ids.begin(), ids.end());
    std::vector<std::int32_t> all(3000);
    std::iota(all.begin(), all.end(), 1);
    // Sorted ids equal to 1 to 3,000 prove that no song is lost, doubled or taken from the blank
    // entry.
    EXPECT_EQ(ids, all) << "order " << order;
    for (std::size_t k = 1; k < items.size(); ++k) {
      // Comparing neighbours is enough to prove the whole order, as long as the comparison is
      // consistent.
      ASSERT_LE(CompareItems(items[k - 1].text, items[k].text), 0) << "order " << order << " at " << k;
      // Ties each id to its own song: the row's text must be the one built from the entry that the
      // id points to.
      ASSERT_EQ(items[k].text.toStdString(),
                AnsiToUtf8(ItemText(songs[static_cast<std::size_t>(items[k].id)], order)));
    }
  }
}

TEST(ChooserSort, TheCountBoundsTheSongsListed) {
  const auto songs = List({{"1", "B", "x", "?"}, {"2", "A", "x", "?"}, {"3", "C", "x", "?"}});
  EXPECT_TRUE(SortedItems(songs, 0, kSortByTitle).empty());
  // The count cuts the list before sorting, so the third song is left out and the first two change
  // places.
  EXPECT_EQ(Ids(SortedItems(songs, 2, kSortByTitle)), (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(SortedItems(songs, 99, kSortByTitle).size(), 3u);  // never past the list
  EXPECT_TRUE(SortedItems({}, 5, kSortByTitle).empty());
}

TEST(ChooserEnabling, SelectionCommandsNeedASelectionAndTheRandomSongAnItem) {
  // The first argument tells whether a song is selected, the second whether the list has any. Only
  // the second result follows the items; the other three follow the selection.
  EXPECT_EQ(ChooserEnablingFor(false, false), (ChooserEnabling{false, false, false, false}));
  EXPECT_EQ(ChooserEnablingFor(false, true), (ChooserEnabling{false, true, false, false}));
  EXPECT_EQ(ChooserEnablingFor(true, true), (ChooserEnabling{true, true, true, true}));
}

TEST(ChooserRandom, DrawsEveryPositionFairlyAndNothingFromAnEmptyList) {
  EXPECT_FALSE(RandomItem(0).has_value());
  Randomize(1234.0);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomItem(1), 0);
  std::array<int, 2> two{};
  for (int i = 0; i < 2000; ++i) ++two.at(static_cast<std::size_t>(*RandomItem(2)));
  // About 1,000 draws are expected for each position, with a standard deviation of about 22, so
  // the bound of 800 leaves a wide margin for chance.
  EXPECT_GT(two[0], 800);
  EXPECT_GT(two[1], 800);
  std::set<std::int32_t> seen;
  for (int i = 0; i < 500; ++i) {
    const std::int32_t p = *RandomItem(7);
    ASSERT_GE(p, 0);
    ASSERT_LT(p, 7);
    seen.insert(p);
  }
  // With 500 draws over seven positions, missing one by chance is practically impossible, so a
  // smaller set means a position that cannot be drawn.
  EXPECT_EQ(seen.size(), 7u);
}

}  // namespace
}  // namespace zelto
