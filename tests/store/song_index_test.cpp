/*
 * Checks the song index, a file in ini form with one key per song under [Songs] and one key per
 * album under [Album]. A song's value is its title, author and album joined by bars, so writing
 * has to keep line breaks out of all three and bars out of the first two. The tests write the file
 * or call the writers, then compare what the readers return or the exact bytes of the file. A list
 * of keys comes back as one string of names, each ended by a NUL, which EstraiVoce takes apart
 * from the front.
 */
#include "store/song_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/store/index_fixture.h"

namespace zelto {
namespace {

using namespace std::string_literals;
using test::FaultyFileSystem;
using test::FsOp;
using SongIndexTest = test::IndexTest;

TEST_F(SongIndexTest, KeysAreReadWithTheirDefaultAndListedWithANulAfterEachName) {
  WriteIndex("[Songs]\r\nb=1\r\na=2\r\nC=3\r\n[Album]\r\nx=|\r\n");
  EXPECT_EQ(LeggiChiaveIndice(profile, "Songs", "A", "d"), "2");
  EXPECT_EQ(LeggiChiaveIndice(profile, "Songs", "zz", "d"), "d");
  // An empty key name asks for the names of the section's keys, in file order and original
  // spelling, and the section is found whatever its letter case. The s suffix keeps the NULs in
  // the expected string, which a plain literal would lose at the first one.
  EXPECT_EQ(LeggiChiaveIndice(profile, "songs", "", ""), "b\0a\0C\0"s);
  EXPECT_EQ(LeggiChiaveIndice(profile, "Missing", "", ""), "");
}

TEST_F(SongIndexTest, AMissingIndexReadsAsDefaultsAndAnEmptyList) {
  EXPECT_EQ(LeggiChiaveIndice(profile, "Songs", "a", "d"), "d");
  EXPECT_EQ(LeggiChiaveIndice(profile, "Songs", "", ""), "");
}

TEST_F(SongIndexTest, AKeyListLongerThanAnyBufferIsReadWhole) {
  std::string bytes = "[Songs]\r\n";
  // Each name has 29 characters before its number, then one to four digits and a NUL in the list,
  // so 2000 names need over 62000 bytes and a list cut at a fixed size would lose some.
  for (int i = 0; i < 2000; ++i) bytes += "a rather long song file name " + std::to_string(i) + "=t|a|?\r\n";
  WriteIndex(bytes);
  std::string list = LeggiChiaveIndice(profile, "Songs", "", "");
  EXPECT_GT(list.size(), 8190u);
  std::string item;
  int count = 0;
  while (EstraiVoce(list, item)) ++count;
  EXPECT_EQ(count, 2000);
  // The call that ends the loop also clears item, so the last name does not linger in it.
  EXPECT_EQ(item, "");
}

TEST(EstraiVoce, TakesNamesOffTheFrontOfTheList) {
  struct Case {
    std::string list;
    bool taken;
    std::string item;
    std::string rest;
  };
  // An empty list, or one that starts with a NUL, gives false and stays as it is, so an empty name
  // ends a walk even when more names follow. A name without a closing NUL is taken up to the end.
  const std::vector<Case> cases = {
      {"one\0two\0three\0"s, true, "one", "two\0three\0"s},
      {"three\0"s, true, "three", ""},
      {"", false, "", ""},
      {"\0two\0"s, false, "", "\0two\0"s},
      {"no nul", true, "no nul", ""},
  };
  for (const Case& c : cases) {
    std::string list = c.list, item = "stale";
    EXPECT_EQ(EstraiVoce(list, item), c.taken) << c.list;
    EXPECT_EQ(item, c.item);
    EXPECT_EQ(list, c.rest);
    // The view overload only moves the view past the name; the characters stay in c.list, which
    // must outlive the view.
    std::string_view view = c.list;
    item = "stale";
    EXPECT_EQ(EstraiVoce(view, item), c.taken);
    EXPECT_EQ(item, c.item);
    EXPECT_EQ(view, c.rest);
  }
}

TEST(EstraiVoce, ThreeNamesThenFalse) {
  std::string list = "a\0b\0c\0"s, item;
  std::vector<std::string> got;
  while (EstraiVoce(list, item)) got.push_back(item);
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(item, "");
}

TEST_F(SongIndexTest, LeggiBranoSplitsAtTheFirstTwoBars) {
  struct Case {
    std::string value, title, author, album;
  };
  // All after the second bar is the album, further bars included. With text but fewer than two
  // bars the album is "?", so "T|A" gives T, A and "?", while an empty value gives three empty
  // texts, the same as an absent song.
  const std::vector<Case> cases = {
      {"Title|Author|Album", "Title", "Author", "Album"},
      {"T|A|Al|bum", "T", "A", "Al|bum"},
      {"T|A|?", "T", "A", "?"},
      {"||", "", "", ""},
      {"", "", "", ""},
      {"only title", "only title", "", "?"},
      {"T|A", "T", "A", "?"},
      {"|", "", "", "?"},
  };
  std::string bytes = "[Songs]\r\n";
  for (std::size_t i = 0; i < cases.size(); ++i)
    bytes += "k" + std::to_string(i) + "=" + cases[i].value + "\r\n";
  WriteIndex(bytes);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The outputs start as "x" so that one left unset would show.
    std::string t = "x", a = "x", al = "x";
    LeggiBrano(profile, "k" + std::to_string(i), t, a, al);
    EXPECT_EQ(t, cases[i].title) << cases[i].value;
    EXPECT_EQ(a, cases[i].author) << cases[i].value;
    EXPECT_EQ(al, cases[i].album) << cases[i].value;
  }
  std::string t = "x", a = "x", al = "x";
  LeggiBrano(profile, "absent", t, a, al);
  EXPECT_EQ(t + a + al, "");
}

TEST_F(SongIndexTest, ScriviBranoWritesTheEntryAndItsAlbumInOneReplacement) {
  ASSERT_TRUE(ScriviBrano(profile, "song", "Ti|tle", "Au", "Rock").ok());
  // The song and its album go out in a single write, so a stop between them cannot leave a song
  // whose album is not listed.
  EXPECT_EQ(fs.Calls(FsOp::kWriteFileAtomic), 1);
  ASSERT_TRUE(ScriviBrano(profile, "other", "T", "A", "?").ok());
  // This finds the entry made as "song" and changes it in place: the key keeps its first spelling
  // and its position, and Rock is not listed twice.
  ASSERT_TRUE(ScriviBrano(profile, "SONG", "New", "Au", "Rock").ok());
  EXPECT_EQ(Index(), "[Songs]\r\nsong=New|Au|Rock\r\nother=T|A|?\r\n[Album]\r\nRock=|\r\n");
}

// A bar in a title or author is stored as the byte 0xA6, because reading splits at the first two
// bars. The album needs no such change, being whatever follows the second. Some literals are
// broken after \xA6 because a hex escape also swallows following hex digits, and A, B and b are
// such digits.
TEST_F(SongIndexTest, ABarInATitleOrAuthorCannotSplitTheEntry) {
  const struct {
    const char* what;
    std::string title, author, album;
    std::string storedTitle, storedAuthor;
  } cases[] = {
      {"title", "Rock|Roll", "Bill", "?", "Rock\xA6Roll", "Bill"},
      {"author", "Song", "|A||B|", "Jazz", "Song",
       "\xA6"
       "A\xA6\xA6"
       "B\xA6"},
      {"album, which follows the second bar whole", "T", "A", "x|y", "T", "A"},
      {"a broken bar already there",
       "a\xA6"
       "b",
       "c", "?",
       "a\xA6"
       "b",
       "c"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ScriviBrano(profile, "song", c.title, c.author, c.album).ok()) << c.what;
    std::string t, a, al;
    LeggiBrano(profile, "song", t, a, al);
    EXPECT_EQ(t, c.storedTitle) << c.what;
    EXPECT_EQ(a, c.storedAuthor) << c.what;
    EXPECT_EQ(al, c.album) << c.what;
  }
}

TEST_F(SongIndexTest, ALineBreakInATextIsWrittenAsABlank) {
  ASSERT_TRUE(ScriviBrano(profile, "song", "Two\r\nlines", "Au\nthor", "Al\rbum").ok());
  // Each character of a line break becomes its own blank, so CR LF leaves two. Left in place, a
  // break would end the entry's line early.
  EXPECT_EQ(Index(), "[Songs]\r\nsong=Two  lines|Au thor|Al bum\r\n[Album]\r\nAl bum=|\r\n");
  ASSERT_TRUE(RegistraAlbum(profile, "New\nalbum").ok());
  std::string t, a, al;
  LeggiBrano(profile, "song", t, a, al);
  EXPECT_EQ(t + "/" + a + "/" + al, "Two  lines/Au thor/Al bum");
  EXPECT_NE(LeggiChiaveIndice(profile, "Album", "New album", ""), "");
}

TEST_F(SongIndexTest, SongKeysCompareAsFileNamesDo) {
  const std::string uUpper =
                        "\xC3\x9C"
                        "ber",
                    uCaps =
                        "\xC3\x9C"
                        "BER",
                    iGrave =
                        "\xC3\x8C"
                        "ber";
  ASSERT_TRUE(ScriviBrano(profile, uUpper, "U", "", "?").ok());
  ASSERT_TRUE(ScriviBrano(profile, iGrave, "I", "", "?").ok());  // another name: another key
  ASSERT_TRUE(ScriviBrano(profile, uCaps, "U2", "", "?").ok());  // the same name: the same key
  // Three writes leave two keys: the third changed the value of the first but not its spelling.
  EXPECT_EQ(LeggiChiaveIndice(profile, "Songs", "", ""), uUpper + '\0' + iGrave + '\0');
  // Only this lookup changes the case of the first letter, which lies outside ASCII, so finding
  // "U2" shows that case is ignored beyond A to Z.
  EXPECT_EQ(LeggiChiaveIndice(profile, "Songs",
                              "\xC3\xBC"
                              "ber",
                              ""),
            "U2||?");
  EXPECT_EQ(LeggiChiaveIndice(profile, "Songs", iGrave, ""), "I||?");
}

TEST_F(SongIndexTest, ASongNameThatCannotBeAKeyWritesNothing) {
  // A key cannot be empty, have a blank at either end, contain an equals sign, or begin like a
  // section or a comment. The name is refused before the album is written too, so no file appears.
  for (const std::string name : {"", " lead", "trail ", "a=b", "[x]", ";x"}) {
    EXPECT_EQ(ScriviBrano(profile, name, "T", "A", "Rock").code, kErrInvalidData) << name;
  }
  EXPECT_FALSE(dir.Exists("zelto.zix"));
}

TEST_F(SongIndexTest, AnAlbumThatCannotBeAKeyLeavesTheEntryWithoutAnAlbumKey) {
  // The album's text is still kept in the song's value, where an equals sign does no harm; only
  // its own key under [Album] is left out.
  ASSERT_TRUE(ScriviBrano(profile, "a", "T", "A", "AC=DC").ok());
  ASSERT_TRUE(ScriviBrano(profile, "b", "T", "A", "").ok());
  EXPECT_EQ(Index(), "[Songs]\r\na=T|A|AC=DC\r\nb=T|A|\r\n");
  // An unusable album name counts as success here, whereas an unusable song name is an error.
  EXPECT_TRUE(RegistraAlbum(profile, " Rock").ok());
}

TEST_F(SongIndexTest, AFailedWriteReportsAndLeavesTheOldIndex) {
  WriteIndex("[Songs]\r\nsong=Old|A|?\r\n");
  // The fault stays set for the three calls below, so each has to report the code itself.
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, "zelto.zix", kErrDiskFull);
  EXPECT_EQ(ScriviBrano(profile, "song", "New", "A", "Rock").code, kErrDiskFull);
  EXPECT_EQ(EliminaVoceIndice(profile, "song").code, kErrDiskFull);
  EXPECT_EQ(ScriviChiaveIndice(profile, "Album", "Rock", "|").code, kErrDiskFull);
  EXPECT_EQ(Index(), "[Songs]\r\nsong=Old|A|?\r\n");
  // Read through the same profile, so a refused change must not remain in memory either.
  EXPECT_EQ(LeggiChiaveIndice(profile, "Songs", "song", ""), "Old|A|?");
}

TEST_F(SongIndexTest, AnEmptyValueDeletesTheKey) {
  WriteIndex("[Songs]\r\na=1\r\nb=2\r\n[Album]\r\nx=|\r\n");
  ASSERT_TRUE(EliminaVoceIndice(profile, "A").ok());
  ASSERT_TRUE(ScriviChiaveIndice(profile, "Album", "x", "").ok());
  // The section line stays after its last key is gone.
  EXPECT_EQ(Index(), "[Songs]\r\nb=2\r\n[Album]\r\n");
}

}  // namespace
}  // namespace zelto
