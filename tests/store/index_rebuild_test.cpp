/*
 * Runs RicostruisciIndice on small song files and checks the index file, the reloaded list and the
 * returned report. The rebuild has two phases: the first reads the header of each listed song file
 * and updates or appends its entry, the second walks the entries, drops those without a listed
 * file and adds the "?" album where a song has none. A phase writes the index in one replacement,
 * and only if something changed. A song file that cannot be used is counted in the report while
 * the status stays ok; a failed listing or write sets the status. Faults and hooks must be in
 * place before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/song_index.h"
#include "store/song_name.h"
#include "tests/store/index_fixture.h"

namespace zelto {
namespace {

using namespace std::string_literals;
using test::FaultyFileSystem;
using test::FsOp;

class RicostruisciIndiceTest : public test::IndexTest {
 protected:
  RicostruisciIndiceTest() { ui.pointer = vbArrow; }

  // Song files in the order the directory lists them.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    // The qualified call goes straight to LocalFileSystem, past any override in FaultyFileSystem.
    // Listing order depends on the directory, so tests that need the order of new songs take it
    // from here.
    for (const std::string& f : fs.LocalFileSystem::List(dir.path(), "*.zlt").value) names.push_back(f);
    return names;
  }
};

TEST_F(RicostruisciIndiceTest, FromNothingEverySongFileGetsAnEntryFromItsHeader) {
  WriteSong("full", {"*TITitle", "*AUAuthor", "*ALRock"});
  WriteSong("bare", {});
  WriteSong("spaced", {"*TI Lead blank", "*AL"});
  dir.Write("notes.txt", "not a song");
  const RebuildReport report = RicostruisciIndice(services);
  EXPECT_TRUE(report.status.ok());
  EXPECT_EQ(report.skipped, 0);

  std::vector<SongEntry> expected;
  for (const std::string& file : Listed()) {
    // Cuts the four characters of ".zlt", since an entry is named without the extension.
    const std::string name = file.substr(0, file.size() - 4);
    if (name == "full") expected.push_back({name, "Title", "Author", "Rock"});
    // No *AL line at all gives the "?" album, while the empty *AL line of "spaced" gives an empty
    // one.
    if (name == "bare") expected.push_back({name, "", "", "?"});
    if (name == "spaced") expected.push_back({name, "Lead blank", "", ""});  // blanks around a value go
  }
  EXPECT_EQ(Songs(), expected);
  // "Rock" from the first phase; "?" from the second, for the song without an album; the empty
  // album cannot be a key.
  EXPECT_EQ(LeggiChiaveIndice(profile, "Album", "", ""), "Rock\0?\0"s);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(ui.pointer, vbArrow);
}

TEST_F(RicostruisciIndiceTest, ABarInATitleOrAuthorKeepsTheSongsAuthorAndItsFile) {
  // A bar separates the fields of an entry, so one inside the title would push the author out of
  // its place. Title and author therefore get the byte A6 instead; the album is the last field and
  // keeps its bar.
  const std::string header = "Sorvalindo1.0 test\r\n*TIRock|Roll\r\n*AUBill|Ben\r\n*ALLive|1999\r\n";
  dir.Write("bar.zlt", header + "0001001Hello\r\n");
  ASSERT_TRUE(RicostruisciIndice(services).status.ok());
  // "Bill\xA6" and "Ben" are separate literals because B and e are hex digits and would join the
  // escape.
  EXPECT_EQ(Songs(), (std::vector<SongEntry>{{"bar", "Rock\xA6Roll",
                                              "Bill\xA6"
                                              "Ben",
                                              "Live|1999"}}));
  // The replacement is made in the index only; the song file keeps its bytes.
  EXPECT_EQ(dir.Read("bar.zlt"), header + "0001001Hello\r\n");
}

TEST_F(RicostruisciIndiceTest, IndexedSongsKeepTheirPlacesAndEntriesWithoutAFileGo) {
  WriteIndex(
      "[Songs]\r\n"
      "second=Old title|Old author|?\r\n"
      "gone=No|file|Jazz\r\n"
      "first=F|F|?\r\n"
      "[Album]\r\n"
      "Jazz=|\r\n");
  WriteSong("first", {"*TIFirst", "*AUOne"});
  WriteSong("second", {"*TISecond", "*AUTwo", "*ALPop"});
  WriteSong("new", {"*TINew"});
  const RebuildReport report = RicostruisciIndice(services);
  EXPECT_TRUE(report.status.ok());
  // "second" and "first" stay in index order with values from their headers, "gone" has no file
  // and leaves, and "new" is appended at the end.
  EXPECT_EQ(Songs(), (std::vector<SongEntry>{{"second", "Second", "Two", "Pop"},
                                             {"first", "First", "One", "?"},
                                             {"new", "New", "", "?"}}));
  EXPECT_EQ(LeggiChiaveIndice(profile, "Songs", "gone", "<none>"), "<none>");
  // Album keys are never removed; "?" is written as soon as a listed song has no album.
  std::string albums = LeggiChiaveIndice(profile, "Album", "", "");
  EXPECT_EQ(albums, "Jazz\0Pop\0?\0"s);

  // What the rebuild leaves is what the next load finds.
  const std::vector<SongEntry> rebuilt = Songs();
  CaricaIndice(services);
  EXPECT_EQ(Songs(), rebuilt);
}

TEST_F(RicostruisciIndiceTest, NamesDifferingOnlyInCaseAreOneSongAndOthersAreTwo) {
  // Über and über in UTF-8, and Ìber. The last bytes of Ü and Ì, 9C and 8C, are a lower and upper
  // case pair (œ and Œ) in Windows-1252, so folding case byte by byte would merge two different
  // songs. The literals are split because b is a hex digit.
  const std::string uUpper =
                        "\xC3\x9C"
                        "ber",
                    uLower =
                        "\xC3\xBC"
                        "ber",
                    iGrave =
                        "\xC3\x8C"
                        "ber";
  WriteSong(uUpper, {"*TIUber"});
  WriteSong(iGrave, {"*TIIber"});  // another letter: another song
  WriteSong(
      "\xDC"
      "ber",
      {"*TIAnsi"});  // Über written on Windows: not UTF-8, another song
  // The two spellings are separate files only on a file system that tells letter case apart, which
  // this test needs.
  WriteSong("Song", {"*TICapital"});
  WriteSong("song", {"*TISmall"});      // same name in other letter case: left out
  WriteSong("\xCE\x9A", {"*TIKappa"});  // Κ
  WriteSong("\xCE\xBA", {"*TIkappa"});  // κ: left out
  const RebuildReport report = RicostruisciIndice(services);
  EXPECT_TRUE(report.status.ok()) << report.status.message;
  // The two are "song" and the small kappa. Each would need a key that another file already holds,
  // hence the "file exists" code.
  EXPECT_EQ(report.skipped, 2);
  EXPECT_EQ(report.firstSkipped.code, kErrFileExists);

  // Keyed by file name, so the check does not depend on the order of the listing.
  std::map<std::string, std::string> titles;
  for (const SongEntry& e : Songs()) titles[e.FileName] = e.Title;
  EXPECT_EQ(titles, (std::map<std::string, std::string>{{uUpper, "Uber"},
                                                        {iGrave, "Iber"},
                                                        {"\xDC"
                                                         "ber",
                                                         "Ansi"},
                                                        {"Song", "Capital"},
                                                        {"\xCE\x9A", "Kappa"}}));
  // The entry of the song is found by every spelling of its name.
  std::string t, a, al;
  LeggiBrano(profile, uLower, t, a, al);
  EXPECT_EQ(t, "Uber");
  LeggiBrano(profile, "SONG", t, a, al);
  EXPECT_EQ(t, "Capital");

  // A second rebuild finds the same songs and leaves the same out.
  const std::vector<SongEntry> first = Songs();
  // The skipped files left no trace in the index, so they clash again and are counted again.
  EXPECT_EQ(RicostruisciIndice(services).skipped, 2);
  EXPECT_EQ(Songs(), first);
}

TEST_F(RicostruisciIndiceTest, ADatabaseDirectoryNamedInOtherLetterCaseIsThatDirectory) {
  std::filesystem::create_directory(dir / "karaoke");
  dir.Write("karaoke/song.zlt", "Sorvalindo1.0\r\n*TIInside\r\n0000001a\r\n");
  // The directory on disk is "karaoke"; only the setting has the capital letter.
  Config.OpenDir = dir / "Karaoke/";
  const RebuildReport report = RicostruisciIndice(services);
  EXPECT_TRUE(report.status.ok()) << report.status.message;
  EXPECT_EQ(report.skipped, 0) << report.firstSkipped.message;
  EXPECT_EQ(Songs(), (std::vector<SongEntry>{{"song", "Inside", "", "?"}}));
  // The songs section comes first because the first phase creates it, and the album section
  // follows when the second phase adds "?". The empty author shows as two bars in a row.
  EXPECT_EQ(dir.Read("karaoke/zelto.zix"), "[Songs]\r\nsong=Inside||?\r\n[Album]\r\n?=|\r\n");
  CaricaIndice(services);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(Songs(), (std::vector<SongEntry>{{"song", "Inside", "", "?"}}));
  // The rebuild must not create a second directory in the spelling of the setting.
  EXPECT_FALSE(dir.Exists("Karaoke"));
}

TEST_F(RicostruisciIndiceTest, WindowEventsAreServedAfterEveryFileAndEveryEntryUnderTheHourglass) {
  // An entry without a file makes the two counts differ: two files are read, but the second phase
  // visits three entries, including the one it removes.
  WriteIndex("[Songs]\r\ngone=x|y|?\r\n");
  WriteSong("a", {});
  WriteSong("b", {});
  std::vector<int> pointers;
  ui.onDoEvents = [&] { pointers.push_back(ui.pointer); };
  RicostruisciIndice(services);
  EXPECT_EQ(ui.doEventsCalls, 2 + 3);  // two files, then three entries
  EXPECT_EQ(pointers, std::vector<int>(5, vbHourglass));
  EXPECT_EQ(ui.pointer, vbArrow);
}

TEST_F(RicostruisciIndiceTest, AnIndexAlreadyInLineIsNotWritten) {
  WriteSong("a", {"*TIA", "*ALRock"});
  // This song has no album, so the second phase has "?" to add and the first rebuild makes two
  // writes. With albums everywhere it would have nothing to write.
  WriteSong("b", {"*TIB"});
  RicostruisciIndice(services);
  const std::string index = Index();
  const int writes = fs.Calls(FsOp::kWriteFileAtomic);
  EXPECT_EQ(writes, 2);  // one replacement per phase
  const RebuildReport again = RicostruisciIndice(services);
  EXPECT_TRUE(again.status.ok());
  // The count has not moved, so neither phase wrote, not even the same bytes again.
  EXPECT_EQ(fs.Calls(FsOp::kWriteFileAtomic), writes);
  EXPECT_EQ(Index(), index);
}

TEST_F(RicostruisciIndiceTest, ADirectoryThatCannotBeListedChangesNothing) {
  WriteIndex("[Songs]\r\na=T|A|?\r\n");
  WriteSong("b", {});
  // Filled by hand to match the index, because no load has run yet.
  gSongs.push_back({"a", "T", "A", "?"});
  gSongCount = 1;
  fs.fault = FaultyFileSystem::Fail(FsOp::kList, "", kErrDiskNotReady);
  const RebuildReport report = RicostruisciIndice(services);
  EXPECT_EQ(report.status.code, kErrDiskNotReady);
  EXPECT_EQ(Index(), "[Songs]\r\na=T|A|?\r\n");
  EXPECT_EQ(Songs(), (std::vector<SongEntry>{{"a", "T", "A", "?"}}));
  EXPECT_EQ(ui.pointer, vbArrow);
}

TEST_F(RicostruisciIndiceTest, AnUnreadableSongFileIsSkippedAndKeepsItsEntry) {
  WriteIndex("[Songs]\r\nb=Kept|entry|?\r\n");
  WriteSong("a", {"*TIA"});
  WriteSong("b", {"*TIB"});
  WriteSong("c", {"*TIC"});
  // The file is still listed but cannot be read. The entry keeps its old values and its place, and
  // the other files are still processed.
  fs.fault = FaultyFileSystem::Fail(FsOp::kReadFile, "b.zlt", kErrPermissionDenied);
  const RebuildReport report = RicostruisciIndice(services);
  EXPECT_TRUE(report.status.ok());
  EXPECT_EQ(report.skipped, 1);
  EXPECT_EQ(report.firstSkipped.code, kErrPermissionDenied);
  ASSERT_EQ(gSongCount, 3);
  // Only the first song is compared: "a" and "c" follow it in listing order, which is not fixed.
  EXPECT_EQ(gSongs[1], (SongEntry{"b", "Kept", "entry", "?"}));
}

TEST_F(RicostruisciIndiceTest, ASongFileNameThatCannotBeAKeyIsSkipped) {
  // An INI key loses the blanks around it and ends at the first equals sign, so " lead" would be
  // read back as "lead" and "a=b" as "a".
  WriteSong(" lead", {"*TIx"});
  WriteSong("a=b", {"*TIy"});
  WriteSong("fine", {"*TIz"});
  const RebuildReport report = RicostruisciIndice(services);
  EXPECT_TRUE(report.status.ok());
  EXPECT_EQ(report.skipped, 2);
  EXPECT_EQ(report.firstSkipped.code, kErrInvalidData);
  EXPECT_EQ(Songs(), (std::vector<SongEntry>{{"fine", "z", "", "?"}}));
  // Each one is named with the reason, for the user to rename it.
  std::vector<std::string> reasons;
  for (const Status& skip : report.skips) reasons.push_back(skip.message);
  // Skips come in the order of the listing, so they are sorted before the comparison.
  std::sort(reasons.begin(), reasons.end());
  const std::string why = std::string(": ") + kMotivoNomeNonValido + ". Rename the file.";
  EXPECT_EQ(reasons, (std::vector<std::string>{" lead.zlt" + why, "a=b.zlt" + why}));
}

TEST_F(RicostruisciIndiceTest, AnIndexThatCannotBeWrittenStaysAsItWasAndIsListed) {
  const std::string old = "[Songs]\r\nold=Old|entry|?\r\n";
  WriteIndex(old);
  WriteSong("a", {"*TIA"});
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, "zelto.zix", kErrDiskFull);
  const RebuildReport report = RicostruisciIndice(services);
  EXPECT_EQ(report.status.code, kErrDiskFull);
  EXPECT_EQ(Index(), old);
  // The list was empty before the call, so "old" can only come from the index: the rebuild reloads
  // the list even after a failed write.
  EXPECT_EQ(Songs(), (std::vector<SongEntry>{{"old", "Old", "entry", "?"}}));
  EXPECT_EQ(ui.pointer, vbArrow);
}

TEST_F(RicostruisciIndiceTest, AFailureOfTheSecondPhaseLeavesTheFirstPhasesIndexListed) {
  WriteIndex("[Songs]\r\ngone=G|G|?\r\n");
  WriteSong("a", {"*TIA"});
  int writes = 0;
  fs.fault = [&writes](FsOp op, const std::string&) {
    // The counter moves only for index writes, because && checks the operation first. The first
    // phase's write succeeds and the second one's fails.
    if (op == FsOp::kWriteFileAtomic && ++writes == 2) return Status::Fail(kErrDiskFull, "full");
    return Status::Ok();
  };
  const RebuildReport report = RicostruisciIndice(services);
  EXPECT_EQ(report.status.code, kErrDiskFull);
  const std::vector<SongEntry> listed = Songs();
  // "gone" is still listed because its removal belonged to the failed write, while "a" was already
  // stored by the first phase.
  EXPECT_EQ(listed, (std::vector<SongEntry>{{"gone", "G", "G", "?"}, {"a", "A", "", "?"}}));
  fs.fault = nullptr;
  CaricaIndice(services);
  EXPECT_EQ(Songs(), listed);
}

TEST_F(RicostruisciIndiceTest, OnlyEntriesOfListedSongFilesStay) {
  // All three names exist on disk, but the listing leaves out the dot file and the directory, so
  // their entries go although something by that name is there.
  WriteIndex("[Songs]\r\n.hidden=H|H|?\r\nfolder=F|F|?\r\nsong=S|S|?\r\n");
  WriteSong(".hidden", {});
  std::filesystem::create_directory(dir / "folder.zlt");
  WriteSong("song", {"*TIS"});
  const RebuildReport report = RicostruisciIndice(services);
  EXPECT_TRUE(report.status.ok());
  EXPECT_EQ(Songs(), (std::vector<SongEntry>{{"song", "S", "", "?"}}));
  EXPECT_EQ(LeggiChiaveIndice(profile, "Songs", "", ""), "song\0"s);
  EXPECT_EQ(fs.Calls(FsOp::kFileExists), 0);  // the listing answers for every entry
}

TEST_F(RicostruisciIndiceTest, AnEntryFindsItsFileInAnyLetterCase) {
  WriteIndex("[Songs]\r\nSONG=Old|x|?\r\n");
  WriteSong("song", {"*TINew"});
  // The pattern and the cut of the extension must both accept ".ZLT" in capitals.
  dir.Write("UPPER.ZLT", "Sorvalindo1.0\r\n*TIUpper\r\n");
  RicostruisciIndice(services);
  const std::vector<SongEntry> songs = Songs();
  ASSERT_EQ(songs.size(), 2u);
  // The entry keeps the spelling of its key and takes its values from the file. The header has no
  // author line, so the old "x" becomes empty.
  EXPECT_EQ(songs[0], (SongEntry{"SONG", "New", "", "?"}));
  EXPECT_EQ(songs[1], (SongEntry{"UPPER", "Upper", "", "?"}));
}

}  // namespace
}  // namespace zelto
