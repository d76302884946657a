// The add command: the chooser's answer, the checks of each chosen file, the copies and the
// index entries, and what the user is told.
#include <algorithm>
#include <string>

#include "library/library_commands.h"
#include "platform/text/ansi.h"
#include "store/song_name.h"
#include "tests/library/library_fixture.h"

namespace zelto::test {
namespace {

using std::string;

TEST(DividiSceltaTest, SplitsTheAnswerIntoDirectoryAndNames) {
  // The answers are strings built with an explicit length, because a plain literal would end at
  // its first NUL. "/music", a NUL, "a.zlt", a NUL and "b.zlt" make 6 + 1 + 5 + 1 + 5 = 18.
  // Without a NUL the answer is one full path, split after its last separator; with one, the
  // directory comes first and the names follow.
  const struct {
    const char* what;
    string answer;
    SceltaFile expected;
  } cases[] = {
      {"one file", "/music/a.zlt", {"/music/", {"a.zlt"}}},
      {"several", string("/music\0a.zlt\0b.zlt", 18), {"/music/", {"a.zlt", "b.zlt"}}},
      {"directory already ending in the separator", string("/music/\0a.zlt", 13), {"/music/", {"a.zlt"}}},
      {"a trailing NUL adds no name", string("/m\0a.zlt\0", 9), {"/m/", {"a.zlt"}}},
      {"blanks belong to the names",
       string("/m\0my song.zlt\0 x.zlt", 22),
       {"/m/", {"my song.zlt", " x.zlt"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(DividiScelta(c.answer), c.expected) << c.what;
}

TEST(NomeBaseTest, DropsTheLastFourCharactersWhateverTheExtension) {
  // The cut is by length alone: "song.kar1" loses "kar1" and keeps its dot. A name of four
  // characters or fewer gives an empty base.
  const struct {
    const char* name;
    const char* base;
  } cases[] = {{"song.zlt", "song"}, {"song.ZLT", "song"}, {"song.kar1", "song."},
               {"song.z", "so"},     {"a.zl", ""},         {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(NomeBase(c.name), c.base) << c.name;
}

// Each test scripts the chooser's answer, runs the command and then looks at the messages, the
// copies and the index. The source directory is kept apart from the database directory.
class AddCommandTest : public LibraryTest {
 protected:
  // Chooses `names` in the source directory (several: the multiple form of the answer).
  void Choose(const std::vector<string>& names) {
    dialogs.fileAnswers.push_back(ScriptedDialogs::Files(source.path(), names));
  }
  void Add() {
    // The count starts afresh on each run, so a test can call Add repeatedly and read how often
    // the last run asked for the list to be filled again.
    refills = 0;
    AggiungiBrani(dialog, services, [this] { ++refills; });
  }
  int refills = 0;
};

TEST_F(AddCommandTest, SetsTheChooserUpForSeveralSongFiles) {
  // The filter and the small buffer stand for what an earlier use of the shared dialog left. The
  // command replaces the buffer size, as many names need more than 256 characters, but leaves the
  // filter.
  dialog.Filter = "MIDI Karaoke file (*.kar)|*.kar";
  dialog.MaxFileSize = 256;
  Add();
  const std::vector<CommonDialogProperties> shown = Choosers();
  ASSERT_EQ(shown.size(), 1u);
  const CommonDialogProperties& p = shown[0];
  EXPECT_EQ(p.DialogTitle, "Add a new ZLT song");
  EXPECT_EQ(p.Flags, 0x281204u);
  EXPECT_EQ(p.DefaultExt, "zlt");
  EXPECT_EQ(p.InitDir, fs.CurrentDirectory());
  EXPECT_EQ(p.FileName, "*.zlt");
  EXPECT_EQ(p.MaxFileSize, 8192);
  EXPECT_EQ(p.Filter, "MIDI Karaoke file (*.kar)|*.kar") << "not set: kept from the last use";
}

TEST_F(AddCommandTest, ACancelledOrFailedChooserEndsSilentlyAndTooManyFilesIsTold) {
  // Only the overflow of the name buffer is told to the user; a cancel and an unrelated dialog
  // error look the same from outside.
  const struct {
    const char* what;
    int code;
    size_t messages;
  } cases[] = {
      {"cancel", kErrDialogCancel, 0}, {"other failure", 75, 0}, {"too many", kErrDialogBufferTooSmall, 1}};
  for (const auto& c : cases) {
    // Messages pile up in the scripted interface, so each case clears those of the one before.
    ui.shown.clear();
    AnswerFailure(c.code);
    Add();
    ASSERT_EQ(ui.shown.size(), c.messages) << c.what;
    if (c.messages) {
      EXPECT_EQ(ui.shown[0].text, kMsgTroppiFile);
      EXPECT_EQ(ui.shown[0].style, 48);
      EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");
    }
    EXPECT_EQ(refills, 0) << c.what;
    EXPECT_EQ(ui.pointer, vbDefault) << c.what;
    // A chooser that gives no files must not even create an empty index.
    EXPECT_FALSE(db.Exists("zelto.zix")) << c.what;
  }
}

TEST_F(AddCommandTest, TheDatabaseDirectoryInAnotherLetterCaseIsRefused) {
  // The database directory has upper-case letters; the answer names it in lower case.
  const string upper = db / "Songs DB/";
  std::filesystem::create_directory(upper);
  Config.OpenDir = upper;
  WriteSong(db, "Songs DB/tune", {"*TIT"});
  string lower = upper;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) { return std::tolower(ch); });
  // Drops the final separator and adds a NUL and the name, which is the form of an answer for
  // several files. The directory then differs from the configured one in letter case and in its
  // missing separator.
  Answer(lower.substr(0, lower.size() - 1) + string(1, '\0') + "tune.zlt");
  Add();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kMsgStessaDirectory);
  // The normal pointer has to be back before the message opens, not only when the command ends.
  EXPECT_EQ(ui.shown[0].pointerWhileShown, vbDefault);
  EXPECT_EQ(fs.Calls(FsOp::kCopy), 0);
  EXPECT_FALSE(std::filesystem::exists(upper + "zelto.zix"));
}

TEST_F(AddCommandTest, ThreeFilesOneWithoutMidiOneAlreadyStoredAddOne) {
  // Only the song file is written, without the .mid that must go with it.
  WriteSong(source, "lonely", {"*TILonely"}, /*midi=*/false);
  WriteSong(source, "known", {"*TIKnown"});
  // The files are put in the database directory without an index entry, so the refusal can only
  // come from the files being there.
  WriteSong(db, "known", {"*TIKnown"});
  WriteSong(source, "fresh", {"*TIFresh", "*AUBand", "*ALHits"});
  Choose({"lonely.zlt", "known.zlt", "fresh.zlt"});
  Add();
  // The two refusals come in the order of choice, titled with the song's base name; the summary
  // comes last under the program's own title.
  ASSERT_EQ(ui.shown.size(), 3u);
  EXPECT_EQ(ui.shown[0].text, kMsgMidMancante);
  EXPECT_EQ(ui.shown[0].title, "lonely");
  EXPECT_EQ(ui.shown[1].text, kMsgBranoPresente);
  EXPECT_EQ(ui.shown[1].title, "known");
  EXPECT_EQ(ui.shown[2].text, kMsgUnBrano);
  EXPECT_EQ(ui.shown[2].title, "Zelto Karaoke Player");
  for (const auto& m : ui.shown) {
    EXPECT_EQ(m.style, 48);
    EXPECT_EQ(m.pointerWhileShown, vbDefault) << m.text;
  }
  // Two copies are the song and music files of "fresh"; neither refused song gets as far as a
  // copy.
  EXPECT_EQ(fs.Calls(FsOp::kCopy), 2);
  EXPECT_EQ(db.Read("fresh.mid"), "MThdfresh");
  EXPECT_TRUE(source.Exists("fresh.zlt"));  // the source stays
  EXPECT_FALSE(db.Exists("lonely.zlt"));
  EXPECT_EQ(Entry("fresh"), "Fresh|Band|Hits");
  EXPECT_TRUE(AlbumKey("Hits"));
  EXPECT_EQ(Entry("known"), "#missing#");  // only the files were there
  EXPECT_EQ(gSongCount, 1);
  // The list is filled once at the end, not once for each file.
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(ui.pointer, vbDefault);
}

TEST_F(AddCommandTest, OnlySongsWithoutMidiAddNothingAndEndWithTheNormalPointer) {
  WriteSong(source, "a", {}, false);
  WriteSong(source, "b", {}, false);
  Choose({"a.zlt", "b.zlt"});
  Add();
  // These are the titles of all the messages, so there is no summary when nothing was added.
  EXPECT_EQ(Titles(), (std::vector<string>{"a", "b"}));
  EXPECT_EQ(refills, 0);
  EXPECT_EQ(ui.pointer, vbDefault);
  EXPECT_FALSE(db.Exists("zelto.zix"));
}

TEST_F(AddCommandTest, SeveralSongsAreCountedInTheEndMessage) {
  WriteSong(source, "one", {"*TIOne"});
  WriteSong(source, "two", {});
  Choose({"one.zlt", "two.zlt"});
  Add();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(
      ui.shown[0].text,
      "2 songs have been correctly imported. Remember to edit the properties and assign them to an album!");
  // A song without header tags is entered with no title, no author and no album.
  EXPECT_EQ(Entry("two"), "||?");
  // The question mark marks a song without an album and must not be registered as an album of that
  // name.
  EXPECT_FALSE(AlbumKey("?"));
  EXPECT_EQ(gSongCount, 2);
  // Songs are counted from 1 and keep the order in which they were chosen, so the second one
  // stands at index 2.
  EXPECT_EQ(gSongs[2], (SongEntry{"two", "", "", "?"}));
}

TEST_F(AddCommandTest, ASingleChosenFileIsAddedFromItsOwnDirectory) {
  WriteSong(source, "Solo Song", {"*TICaf\xE9"});
  // The answer spells the extension in upper case while the file on disk has it in lower case. The
  // file must still be found, and its copy gets the lower-case form.
  Choose({"Solo Song.ZLT"});
  Add();
  EXPECT_EQ(Entry("Solo Song"), "Caf\xE9||?");
  EXPECT_TRUE(db.Exists("Solo Song.zlt"));
  EXPECT_TRUE(db.Exists("Solo Song.mid"));
}

TEST_F(AddCommandTest, ABarInATitleOrAuthorCannotSplitTheEntry) {
  WriteSong(source, "bar", {"*TIRock|Roll", "*AUBill|Ben", "*ALLive|1999"});
  Choose({"bar.zlt"});
  Add();
  // Title, author and album are joined by bars, so a bar inside the first two becomes the broken
  // bar, byte A6. The album is the last field and can keep its own. The literal is broken before
  // "Ben" because B and e are hexadecimal digits and would be read as part of the escape.
  EXPECT_EQ(Entry("bar"),
            "Rock\xA6Roll|Bill\xA6"
            "Ben|Live|1999");
  EXPECT_EQ(gSongs[1], (SongEntry{"bar", "Rock\xA6Roll",
                                  "Bill\xA6"
                                  "Ben",
                                  "Live|1999"}));
  // Only the index entry is altered; the copied song file keeps its bars.
  EXPECT_EQ(db.Read("bar.zlt"), source.Read("bar.zlt"));
}

TEST_F(AddCommandTest, TheChosenSongFileIsCopiedNotAnotherOfItsNameInOtherCase) {
  // Two files whose names differ only in case can stand side by side only on a case-sensitive file
  // system. An exact match has to win over a match that ignores case.
  source.Write("Case.ZLT", SongBytes({"*TIChosen"}));
  source.Write("Case.zlt", SongBytes({"*TIUnrelated"}));
  source.Write("Case.mid", "MThd");
  Choose({"Case.ZLT"});
  Add();
  EXPECT_EQ(Entry("Case"), "Chosen||?");
  EXPECT_EQ(db.Read("Case.zlt"), SongBytes({"*TIChosen"}));
}

// A song that cannot come in whole leaves nothing of itself in the database: no lone file that
// a later add would take for a stored song, no entry for a song without its files.
TEST_F(AddCommandTest, ASongThatCannotComeInWholeLeavesNothingInTheDatabase) {
  const struct {
    const char* what;
    FsOp op;
    string suffix;
    const char* text;
  } cases[] = {
      {"the song file's copy", FsOp::kCopy, "bad.zlt", kMsgCopiaFallita},
      {"the music file's copy", FsOp::kCopy, "bad.mid", kMsgCopiaFallita},
      {"the index entry", FsOp::kWriteFileAtomic, "zelto.zix", kMsgIndiceNonScritto},
  };
  for (const auto& c : cases) {
    // A new database for each case, so that a file left by one failure cannot be mistaken for the
    // result of the next.
    TempDir database;
    Config.OpenDir = database.path();
    WriteSong(source, "bad", {"*TIBad"});
    ui.shown.clear();
    // The fault strikes only the named operation on a path with this ending. With "bad.mid" the
    // song file has already been copied when the failure comes, and with the index both files
    // have.
    fs.fault = FaultyFileSystem::Fail(c.op, c.suffix, kErrDiskFull);
    Choose({"bad.zlt"});
    Add();
    fs.fault = nullptr;
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].title, "bad") << c.what;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves room for details after the fixed text.
    EXPECT_EQ(ui.shown[0].text.rfind(c.text, 0), 0u) << ui.shown[0].text;
    // Undoing covers what had already succeeded: the first copy when the second fails, and both
    // when the entry cannot be written.
    EXPECT_FALSE(database.Exists("bad.zlt")) << c.what;
    EXPECT_FALSE(database.Exists("bad.mid")) << c.what;
    EXPECT_EQ(Entry("bad"), "#missing#") << c.what;
    // The undo removes the copies and must never touch the user's own files.
    EXPECT_TRUE(source.Exists("bad.zlt") && source.Exists("bad.mid")) << c.what;
    EXPECT_EQ(refills, 0) << c.what;
    EXPECT_EQ(ui.pointer, vbDefault) << c.what;
  }
}

TEST_F(AddCommandTest, AFailedSongIsToldAndTheOthersAreStillAdded) {
  WriteSong(source, "good", {"*TIGood"});
  WriteSong(source, "bad", {"*TIBad"});
  // The failure strikes the second song, after the first is complete, and undoing it must leave
  // the first one's files and entry in place.
  fs.fault = FaultyFileSystem::Fail(FsOp::kCopy, "bad.mid", kErrDiskFull);
  Choose({"good.zlt", "bad.zlt"});
  Add();
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].title, "bad");
  EXPECT_EQ(ui.shown[1].text, kMsgUnBrano);
  EXPECT_EQ(Entry("good"), "Good||?");
  EXPECT_EQ(Entry("bad"), "#missing#");
  EXPECT_EQ(gSongCount, 1);
  EXPECT_EQ(refills, 1);
}

// A song's base name is its key in the index: one that the index cannot hold is refused before
// any file is copied, with the file named.
TEST_F(AddCommandTest, ANameThatCannotBeAnIndexKeyIsRefusedBeforeAnythingIsCopied) {
  // Each name breaks one rule of the index: an opening bracket, an equals sign, a leading
  // semicolon, a leading blank and a trailing blank.
  const std::vector<string> refused = {"[Live] Song", "Ten = Two", ";comment", " lead", "trail "};
  std::vector<string> chosen;
  for (const string& name : refused) {
    WriteSong(source, name, {"*TIx"});
    chosen.push_back(name + ".zlt");
  }
  WriteSong(source, "fine", {"*TIFine"});
  chosen.push_back("fine.zlt");
  Choose(chosen);
  Add();
  // One message for each refused name, and one summary for the song that was added.
  ASSERT_EQ(ui.shown.size(), refused.size() + 1);
  for (std::size_t i = 0; i < refused.size(); ++i) {
    EXPECT_EQ(ui.shown[i].title, refused[i]);
    EXPECT_EQ(ui.shown[i].text, MessaggioNomeNonValido(refused[i] + ".zlt"));
    EXPECT_EQ(ui.shown[i].style, 48);
    EXPECT_FALSE(db.Exists(refused[i] + ".zlt")) << refused[i];
    EXPECT_FALSE(db.Exists(refused[i] + ".mid")) << refused[i];
  }
  EXPECT_EQ(ui.shown.back().text, kMsgUnBrano);
  // Both copies belong to "fine", which shows that the names were checked before copying and that
  // a refusal does not end the run.
  EXPECT_EQ(fs.Calls(FsOp::kCopy), 2);
  EXPECT_EQ(gSongCount, 1);
  EXPECT_EQ(MessaggioNomeNonValido("[Live] Song.zlt"),
            "Can't add \"[Live] Song.zlt\" to the database: its name can't be stored in the index (a song "
            "name must not begin with \"[\" or \";\", contain \"=\" or a line break, or begin or end with a "
            "blank).\r\nRename the file and try again.");
}

// The chosen directory is the database directory when the file layer would take one name for
// the other, whatever letters they hold, or when it leads there through a link.
TEST_F(AddCommandTest, TheDatabaseDirectoryIsRecognisedByAnyNameThatLeadsToIt) {
  // The path of the temporary directory ends in a separator, so taking its parent only strips that
  // and root is the database fixture's own directory.
  const std::filesystem::path root = std::filesystem::path(db.path()).parent_path();
  // In UTF-8 the two forms of the letter are C3 9C and C3 BC. Folding only the ASCII letters would
  // leave them different and miss the match.
  std::filesystem::create_directory(root / "M\xC3\x9CSIK");  // MÜSIK
  std::filesystem::create_directory_symlink(root / "M\xC3\x9CSIK", root / "link");
  const struct {
    const char* what;
    string chosen;
  } cases[] = {
      {"accented letters in another case", (root / "m\xC3\xBCsik").string()},  // müsik
      {"a symbolic link to it", (root / "link").string()},
  };
  Config.OpenDir = (root / "M\xC3\x9CSIK").string() + "/";
  WriteSong(db, "M\xC3\x9CSIK/tune", {"*TIT"});
  for (const auto& c : cases) {
    ui.shown.clear();
    // Neither spelling equals the configured path as text, so a plain string comparison would let
    // the copy begin.
    Answer(c.chosen + string(1, '\0') + "tune.zlt");
    Add();
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].text, kMsgStessaDirectory) << c.what;
    EXPECT_EQ(fs.Calls(FsOp::kCopy), 0) << c.what;
  }
  EXPECT_FALSE(db.Exists("M\xC3\x9CSIK/zelto.zix"));
}

TEST_F(AddCommandTest, AnIndexThatCannotBeWrittenIsTold) {
  WriteSong(source, "song", {"*TISong"});
  // The copies succeed and only the last step fails, at the replacement of the index file.
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, "zelto.zix", kErrPermissionDenied);
  Choose({"song.zlt"});
  Add();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].title, "song");
  EXPECT_EQ(ui.shown[0].text.rfind(kMsgIndiceNonScritto, 0), 0u) << ui.shown[0].text;
  // Nothing was added, so the list on screen is left as it is.
  EXPECT_EQ(refills, 0);
  EXPECT_FALSE(db.Exists("song.zlt"));
}

}  // namespace
}  // namespace zelto::test
