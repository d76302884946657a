// The delete command and the open-external command.
#include <string>

#include "library/library_commands.h"
#include "tests/library/library_fixture.h"

namespace zelto::test {
namespace {

using std::string;

class DeleteCommandTest : public LibraryTest {
 protected:
  void SetUp() override {
    StoreSong("alpha", "Alpha \"A\"", "Ann", "Rock");
    StoreSong("beta", "Beta", "Bob", "Rock");
    Load();
  }
};

TEST_F(DeleteCommandTest, AsksWithTheTitleInQuotesAndEnterKeepsTheSong) {
  EXPECT_FALSE(EliminaBrano(services, 1));  // no answer scripted: the default button, Cancel
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Delete the song \"Alpha \"A\"\"?\r\nWarning: both ZLT and MID files will be removed!");
  EXPECT_EQ(ui.shown[0].style, 257);
  EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");
  EXPECT_TRUE(db.Exists("alpha.zlt"));
  EXPECT_EQ(Entry("alpha"), "Alpha \"A\"|Ann|Rock");
  EXPECT_EQ(fs.Calls(FsOp::kDelete), 0);
}

TEST_F(DeleteCommandTest, RemovesEveryFileOfTheSongAndKeepsItsAlbum) {
  db.Write("alpha.bak", "old");
  db.Write("ALPHA.Txt", "notes");
  db.Write("alpha.x.zlt", "another song whose name begins the same way");
  db.Write("alphabet.zlt", "another song");
  ui.answers = {vbOK};
  EXPECT_TRUE(EliminaBrano(services, 1));
  for (const char* gone : {"alpha.zlt", "alpha.mid", "alpha.bak", "ALPHA.Txt"})
    EXPECT_FALSE(db.Exists(gone)) << gone;
  for (const char* kept : {"alpha.x.zlt", "alphabet.zlt", "beta.zlt", "zelto.zix"})
    EXPECT_TRUE(db.Exists(kept)) << kept;
  EXPECT_EQ(Entry("alpha"), "#missing#");
  EXPECT_TRUE(AlbumKey("Rock"));
  ASSERT_EQ(gSongCount, 1);
  EXPECT_EQ(gSongs[1].FileName, "beta");
  EXPECT_EQ(ui.shown.size(), 1u);
}

// The index holds one of two songs whose names differ only in letter case (its keys match
// without regard to case); the other song's files are not the deleted song's.
TEST_F(DeleteCommandTest, DeletingOneOfTwoSongsWhoseNamesDifferInCaseKeepsTheOther) {
  StoreSong("Song", "Song Upper", "", "?");
  WriteSong(db, "song", {"*TIsong lower"});
  db.Write("song.bak", "the lower song's backup");
  db.Write("Song.BAK", "the upper song's backup");
  Load();
  ASSERT_EQ(gSongs[3].FileName, "Song");
  ui.answers = {vbOK};
  EXPECT_TRUE(EliminaBrano(services, 3));
  for (const char* gone : {"Song.zlt", "Song.mid", "Song.BAK"}) EXPECT_FALSE(db.Exists(gone)) << gone;
  for (const char* kept : {"song.zlt", "song.mid", "song.bak"}) EXPECT_TRUE(db.Exists(kept)) << kept;
  EXPECT_EQ(ui.shown.size(), 1u) << ui.shown.back().text;  // the question alone
  EXPECT_EQ(Entry("Song"), "#missing#");
  EXPECT_EQ(gSongCount, 2);
}

// Where the song's files are there only in another letter case (copied from a disk that does
// not keep it), they are the files the player opens for it, and they go.
TEST_F(DeleteCommandTest, FilesOnlyInAnotherLetterCaseAreTheSongsOwn) {
  WriteSong(db, "GAMMA", {"*TIGamma"});
  db.Write("gamma.bak", "backup");
  ASSERT_TRUE(ScriviBrano(profile, "Gamma", "Gamma", "", "?").ok());
  Load();
  ui.answers = {vbOK};
  EXPECT_TRUE(EliminaBrano(services, 3));
  for (const char* gone : {"GAMMA.zlt", "GAMMA.mid", "gamma.bak"}) EXPECT_FALSE(db.Exists(gone)) << gone;
  EXPECT_EQ(Entry("Gamma"), "#missing#");
  EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(DeleteCommandTest, TheIndexOfASongNamedLikeItIsNeverDeleted) {
  StoreSong("zelto", "Z", "", "?");
  Load();
  ui.answers = {vbOK};
  EXPECT_TRUE(EliminaBrano(services, 3));
  EXPECT_TRUE(db.Exists("zelto.zix"));
  EXPECT_FALSE(db.Exists("zelto.zlt"));
  EXPECT_EQ(gSongCount, 2);
}

TEST_F(DeleteCommandTest, ASongWhoseFilesAreGoneLeavesTheIndexSilently) {
  std::filesystem::remove(db / "alpha.zlt");
  std::filesystem::remove(db / "alpha.mid");
  ui.answers = {vbOK};
  EXPECT_TRUE(EliminaBrano(services, 1));
  EXPECT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(Entry("alpha"), "#missing#");
  EXPECT_EQ(gSongCount, 1);
}

TEST_F(DeleteCommandTest, AFileThatCannotBeDeletedIsToldAndAPlayableSongStaysListed) {
  const struct {
    const char* what;
    const char* stuck;
    bool listed;
  } cases[] = {{"the song file", "alpha.zlt", true}, {"the music file", "alpha.mid", false}};
  for (const auto& c : cases) {
    StoreSong("alpha", "Alpha", "Ann", "Rock");
    Load();
    ui.shown.clear();
    ui.answers = {vbOK};
    fs.fault = FaultyFileSystem::Fail(FsOp::kDelete, c.stuck, kErrPermissionDenied);
    EXPECT_TRUE(EliminaBrano(services, 1)) << c.what;
    ASSERT_EQ(ui.shown.size(), 2u) << c.what;
    EXPECT_EQ(ui.shown[1].text.rfind(kMsgFileNonEliminati, 0), 0u) << ui.shown[1].text;
    EXPECT_NE(ui.shown[1].text.find(c.stuck), string::npos) << c.what;
    EXPECT_EQ(ui.shown[1].style, 48);
    EXPECT_EQ(Entry("alpha") != "#missing#", c.listed) << c.what;
    fs.fault = nullptr;
    std::filesystem::remove(db / c.stuck);
  }
}

class OpenExternalTest : public LibraryTest {};

TEST_F(OpenExternalTest, HandsBackThePathWithoutItsExtensionWhenTheMidiFileIsThere) {
  WriteSong(source, "Outside", {});
  Answer(source / "Outside.zlt");
  EXPECT_EQ(ApriZltEsterno(dialog, fs, ui), "F=" + source / "Outside");
  EXPECT_TRUE(ui.shown.empty());
  ASSERT_EQ(Choosers().size(), 1u);
  EXPECT_EQ(Choosers()[0].DialogTitle, "Open a ZLT file");
  EXPECT_EQ(Choosers()[0].Flags, 0x281004u);
  EXPECT_EQ(Choosers()[0].FileName, "*.zlt");
  EXPECT_EQ(Choosers()[0].DefaultExt, "zlt");
  EXPECT_FALSE(db.Exists("zelto.zix"));  // opened, not added
}

TEST_F(OpenExternalTest, KeepsTheMaximumNameLengthOfTheLastUse) {
  dialog.MaxFileSize = 8192;
  AnswerFailure(kErrDialogCancel);
  EXPECT_EQ(ApriZltEsterno(dialog, fs, ui), "");
  EXPECT_EQ(Choosers().at(0).MaxFileSize, 8192);
  EXPECT_TRUE(ui.shown.empty());
}

// Before any command has set a larger name text, the chooser takes any path the system can open,
// counted in bytes, so accented names are not cut at half the length; a longer one is told.
TEST_F(OpenExternalTest, LongPathsAreOpenedUpToTheSystemLimitAndLongerOnesAreTold) {
  string deep = source.path();
  const string accented = "\xC3\xA0\xC3\xA8\xC3\xAC\xC3\xB2\xC3\xB9";  // àèìòù, 10 bytes
  while (deep.size() < 600) {
    deep += accented + accented + accented + "/";
    std::filesystem::create_directory(deep);
  }
  source.Write(deep + "Long.zlt", SongBytes({}));
  source.Write(deep + "Long.mid", "MThd");
  Answer(deep + "Long.zlt");
  EXPECT_EQ(ApriZltEsterno(dialog, fs, ui), "F=" + deep + "Long");
  EXPECT_TRUE(ui.shown.empty());

  // The longest path the system takes is 4095 bytes and its NUL: it is taken (and no such song
  // is there); one byte more is refused by the chooser's name text, and told.
  const string longest = "/" + string(kSystemPathLimit - 2, 'a');
  const struct {
    const char* what;
    string path;
    const char* text;
  } cases[] = {{"4095 bytes", longest, kMsgMidMancante},
               {"4096 bytes", longest + "b", kMsgPercorsoTroppoLungo}};
  for (const auto& c : cases) {
    ui.shown.clear();
    Answer(c.path);
    EXPECT_EQ(ApriZltEsterno(dialog, fs, ui), "") << c.what;
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].text, c.text) << c.what;
    EXPECT_EQ(ui.shown[0].style, 48) << c.what;
    EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player") << c.what;
  }
}

TEST_F(OpenExternalTest, AMissingMidiFileIsToldAndNothingIsHandedBack) {
  WriteSong(source, "Outside", {}, /*midi=*/false);
  Answer(source / "Outside.zlt");
  EXPECT_EQ(ApriZltEsterno(dialog, fs, ui), "");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kMsgMidMancante);
  EXPECT_EQ(ui.shown[0].style, 48);
  EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");
}

}  // namespace
}  // namespace zelto::test
