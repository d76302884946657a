#include "library/chooser_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "platform/text/ansi.h"
#include "store/random_generator.h"

namespace zelto {
namespace {

std::vector<SongEntry> List(const std::vector<SongEntry>& songs) {
  std::vector<SongEntry> list{SongEntry{}};
  list.insert(list.end(), songs.begin(), songs.end());
  return list;
}

// The shown texts of the sorted items, as UTF-8.
std::vector<std::string> Texts(const std::vector<VoceElenco>& items) {
  std::vector<std::string> texts;
  for (const VoceElenco& i : items) texts.push_back(i.text.toStdString());
  return texts;
}

std::vector<std::int32_t> Ids(const std::vector<VoceElenco>& items) {
  std::vector<std::int32_t> ids;
  for (const VoceElenco& i : items) ids.push_back(i.id);
  return ids;
}

TEST(ChooserItemText, EachOrderPutsItsKeyFirstAndShowsNoAlbumAsNone) {
  const struct {
    const char* what;
    SongEntry song;
    int order;
    std::string expected;
  } cases[] = {
      {"title, no album", {"f", "Alpha", "Beta", "?"}, kOrdinePerTitolo, "Alpha (Beta) - <None>"},
      {"author, no album", {"f", "Alpha", "Beta", "?"}, kOrdinePerAutore, "Beta: Alpha - <None>"},
      {"album, no album", {"f", "Alpha", "Beta", "?"}, kOrdinePerAlbum, "<None> : Alpha (Beta)"},
      {"title, album", {"f", "Alpha", "Beta", "Gold"}, kOrdinePerTitolo, "Alpha (Beta) - Gold"},
      {"author, album", {"f", "Alpha", "Beta", "Gold"}, kOrdinePerAutore, "Beta: Alpha - Gold"},
      {"album, album", {"f", "Alpha", "Beta", "Gold"}, kOrdinePerAlbum, "Gold : Alpha (Beta)"},
      {"only exactly ? is no album", {"f", "T", "A", "? "}, kOrdinePerAlbum, "?  : T (A)"},
      {"empty fields", {"f", "", "", ""}, kOrdinePerTitolo, " () - "},
      {"Windows-1252 bytes kept",
       {"f", "Caf\xE9", "M\xFCller", "?"},
       kOrdinePerAutore,
       "M\xFCller: Caf\xE9 - <None>"},
  };
  for (const auto& c : cases) EXPECT_EQ(TestoVoce(c.song, c.order), c.expected) << c.what;
}

TEST(ChooserCaption, CountsTheItemsWithThePluralAlways) {
  EXPECT_EQ(CaptionElenco(0), "Song selection - 0 songs");
  EXPECT_EQ(CaptionElenco(1), "Song selection - 1 songs");
  EXPECT_EQ(CaptionElenco(30000), "Song selection - 30000 songs");
}

TEST(ChooserSort, LetterCaseIsIgnoredAndEqualKeysGoByTheRestOfTheText) {
  const auto songs = List({
      {"1", "beta", "Zed", "?"},
      {"2", "Alpha", "Mia", "Gold"},
      {"3", "Beta", "Ann", "Gold"},
      {"4", "gamma", "ann", "?"},
      {"5", "ALPHA", "Bob", "?"},
  });
  // Equal titles follow their authors; "Beta" and "beta" stand together.
  EXPECT_EQ(Ids(VociOrdinate(songs, 5, kOrdinePerTitolo)), (std::vector<std::int32_t>{5, 2, 3, 1, 4}));
  // One author's songs (whatever the case of the name) are ordered by title.
  EXPECT_EQ(Ids(VociOrdinate(songs, 5, kOrdinePerAutore)), (std::vector<std::int32_t>{3, 4, 5, 2, 1}));
  // Songs without album stand together, ordered by title, before the named albums.
  EXPECT_EQ(Ids(VociOrdinate(songs, 5, kOrdinePerAlbum)), (std::vector<std::int32_t>{5, 1, 4, 2, 3}));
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
  const auto items = VociOrdinate(songs, 6, kOrdinePerTitolo);
  EXPECT_EQ(Texts(items), (std::vector<std::string>{"Eagle (x) - <None>", "\xC3\xA9l\xC3\xA8ve (x) - <None>",
                                                    "\xC3\x89t\xC3\xA9 (x) - <None>", "Fire (x) - <None>",
                                                    "Rock & Roll (x) - <None>", "Zebra (x) - <None>"}));
}

TEST(ChooserSort, AnyBytesGiveEverySongOnceInTheCollationsOrder) {
  std::mt19937 rng(7);
  std::vector<SongEntry> songs{SongEntry{}};
  for (int i = 0; i < 3000; ++i) {
    SongEntry s;
    for (std::string* field : {&s.Title, &s.Author, &s.Album}) {
      const int length = static_cast<int>(rng() % 12);
      for (int k = 0; k < length; ++k) field->push_back(static_cast<char>(rng() % 256));
    }
    if (i % 10 == 0) s.Album = "?";
    songs.push_back(s);
  }
  for (int order = 0; order < 3; ++order) {
    const auto items = VociOrdinate(songs, 3000, order);
    std::vector<std::int32_t> ids = Ids(items);
    std::sort(ids.begin(), ids.end());
    std::vector<std::int32_t> all(3000);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(ids, all) << "order " << order;
    for (std::size_t k = 1; k < items.size(); ++k) {
      ASSERT_LE(ConfrontaVoci(items[k - 1].text, items[k].text), 0) << "order " << order << " at " << k;
      ASSERT_EQ(items[k].text.toStdString(),
                AnsiToUtf8(TestoVoce(songs[static_cast<std::size_t>(items[k].id)], order)));
    }
  }
}

TEST(ChooserSort, TheCountBoundsTheSongsListed) {
  const auto songs = List({{"1", "B", "x", "?"}, {"2", "A", "x", "?"}, {"3", "C", "x", "?"}});
  EXPECT_TRUE(VociOrdinate(songs, 0, kOrdinePerTitolo).empty());
  EXPECT_EQ(Ids(VociOrdinate(songs, 2, kOrdinePerTitolo)), (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(VociOrdinate(songs, 99, kOrdinePerTitolo).size(), 3u);  // never past the list
  EXPECT_TRUE(VociOrdinate({}, 5, kOrdinePerTitolo).empty());
}

TEST(ChooserEnabling, SelectionCommandsNeedASelectionAndTheRandomSongAnItem) {
  EXPECT_EQ(AbilitazionePer(false, false), (AbilitazioneScelta{false, false, false, false}));
  EXPECT_EQ(AbilitazionePer(false, true), (AbilitazioneScelta{false, true, false, false}));
  EXPECT_EQ(AbilitazionePer(true, true), (AbilitazioneScelta{true, true, true, true}));
}

TEST(ChooserRandom, DrawsEveryPositionFairlyAndNothingFromAnEmptyList) {
  EXPECT_FALSE(PosizioneCasuale(0).has_value());
  Randomize(1234.0);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(PosizioneCasuale(1), 0);
  std::array<int, 2> two{};
  for (int i = 0; i < 2000; ++i) ++two.at(static_cast<std::size_t>(*PosizioneCasuale(2)));
  EXPECT_GT(two[0], 800);
  EXPECT_GT(two[1], 800);
  std::set<std::int32_t> seen;
  for (int i = 0; i < 500; ++i) {
    const std::int32_t p = *PosizioneCasuale(7);
    ASSERT_GE(p, 0);
    ASSERT_LT(p, 7);
    seen.insert(p);
  }
  EXPECT_EQ(seen.size(), 7u);
}

}  // namespace
}  // namespace zelto
