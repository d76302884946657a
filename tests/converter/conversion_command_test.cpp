// The conversion command from the file choice to the imported song, with a KAR file made here
// in a source directory beside a fresh database directory.
#include "converter/conversion_command.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile/ini_profile.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "store/song_name.h"
#include "tests/converter/conversion_fixture.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_dir.h"

namespace zelto::test {
namespace {

// Keeps the calls as text in one list, so a single comparison checks which were made, with what
// index and in what order; an empty list proves the command never got as far as the chooser.
struct RecordingChooser : ConversionChooser {
  std::vector<std::string> calls;
  void AggiornaLista() override { calls.push_back("AggiornaLista"); }
  void SelezionaBrano(int i) override { calls.push_back("SelezionaBrano " + std::to_string(i)); }
  void ModificaBrano() override { calls.push_back("ModificaBrano"); }
};

// The first "@T" text comes back as the title and the second as the author; there is no album, so
// an import lists the song with "?".
std::string Song() { return KaraokeFile({{0, "@TMy Song"}, {0, "@TMe"}, {10, "\\Hel"}, {15, "lo"}}); }

// Runs the whole command against real temporary directories, with scripted answers in place of the
// user. Config and the song list are globals, so each test starts by pointing them at its own
// empty database.
class ConversionCommandTest : public ::testing::Test {
 protected:
  ConversionCommandTest() {
    // Must come before OpenDir is redirected: the destructor puts this copy back, so later tests
    // do not inherit the path of a temporary directory.
    saved_ = Config;
    Config.OpenDir = db.path();
    // Leaves only the unused element 0, so a song found at gSongs[1] can only come from the import
    // under test.
    gSongs.assign(1, SongEntry{});
    gSongCount = 0;
  }
  ~ConversionCommandTest() override { Config = saved_; }

  void Run(const std::string& chosen) {
    // Replaces whatever file answers an earlier run left over, so a test may call Run twice. The
    // fixed date keeps the converted file independent of the day the test runs.
    files.fileAnswers = {ScriptedDialogs::File(chosen)};
    ConvertiKar({ui, fs, profile, dialog, reader, chooser, [] { return CivilDate{9, 3, 2024}; }});
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& m : ui.shown) t.push_back(m.text);
    return t;
  }
  static std::vector<std::string> Names(const TempDir& d) {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(d.path()))
      n.push_back(e.path().filename().string());
    // A directory is iterated in no specified order. Sorting is by byte, so capitals come first:
    // "Song.zlt" stands before "zelto.zix" in the expected lists.
    std::sort(n.begin(), n.end());
    return n;
  }

  // The order matters: members are built from top to bottom, and fs is handed to profile, dialog
  // and reader, as files is to dialog. Sharing one fs also lets a fault set on it reach the index
  // writes made through profile.
  TempDir src, db;
  FaultyFileSystem fs;
  IniProfile profile{fs};
  ScriptedUi ui;
  ScriptedDialogs files;
  CMDialog dialog{files, fs};
  Midifile reader{fs};
  RecordingChooser chooser;

 private:
  ConfigRec saved_;
};

TEST_F(ConversionCommandTest, DialogIsSetUpForKarFilesAndACancelEndsSilently) {
  dialog.MaxFileSize = 8192;  // set by another command: kept
  ConvertiKar({ui, fs, profile, dialog, reader, chooser});
  ASSERT_EQ(files.shown.size(), 1u);
  const CommonDialogProperties& p = files.shown[0].properties;
  EXPECT_EQ(p.DialogTitle, "Select KAR file to be converted");
  EXPECT_EQ(p.Flags, 0x281004u);
  EXPECT_EQ(p.DefaultExt, "kar");
  EXPECT_EQ(p.InitDir, fs.CurrentDirectory());
  EXPECT_EQ(p.FileName, "*.kar");
  EXPECT_EQ(p.Filter, "MIDI Karaoke file (*.kar)|*.kar|MIDI file (*.mid)|*.mid");
  EXPECT_EQ(p.FilterIndex, 1);
  EXPECT_EQ(p.MaxFileSize, 8192);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(Names(db).empty());
}

// The cut is by length and does not look for a point: "song.mi" loses its last four characters,
// "g.mi", and leaves "son". Points in directory names or in the base name therefore do no harm,
// and a bare file name gets "/" as its directory.
TEST_F(ConversionCommandTest, SplitTakesFourCharactersAndEveryDirectoryLevel) {
  const struct {
    const char* what;
    std::string path;
    PercorsoScelto expected;
  } cases[] = {
      {"kar", "/home/u/song.kar", {"/home/u/", "song"}},
      {"two-letter extension loses four", "/home/u/song.mi", {"/home/u/", "son"}},
      {"no directory", "song.kar", {"/", "song"}},
      {"points in the directory", "/a.b/c.d/x.y.kar", {"/a.b/c.d/", "x.y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(DividiPercorso(c.path), c.expected) << c.what;
}

TEST_F(ConversionCommandTest, KarImportMovesTheSongSelectsItAndOpensTheEditor) {
  src.Write("Song.KAR", Song());
  // Answers are used up in the order the messages appear, so this list must match the order of the
  // texts checked below.
  ui.answers = {vbOK, vbYes, vbYes};  // completion, add to database, remove the KAR file
  Run(src / "Song.KAR");

  ASSERT_EQ(Texts().size(), 3u);
  EXPECT_EQ(ui.shown[0].text, kMsgConversioneCompletata);
  EXPECT_EQ(ui.shown[0].style, 64);
  EXPECT_EQ(ui.shown[1].text, kMsgAggiungereAlDatabase);
  EXPECT_EQ(ui.shown[1].style, 36);
  EXPECT_EQ(ui.shown[2].text, kMsgRimuoviKar);
  for (const auto& m : ui.shown) EXPECT_EQ(m.title, "Zelto Karaoke Player");

  // The source's "KAR" in capitals does not carry over: the music is stored with a lower-case
  // ".mid". The index file appears because the import wrote its first entry.
  EXPECT_EQ(Names(db), (std::vector<std::string>{"Song.mid", "Song.zlt", "zelto.zix"}));
  EXPECT_TRUE(Names(src).empty()) << "ZLT and MIDI moved, KAR removed";
  ASSERT_EQ(gSongCount, 1);
  EXPECT_EQ(gSongs[1], (SongEntry{"Song", "My Song", "Me", "?"}));
  // The list is refreshed before song 1 is selected in it, and the editor opens last, on the
  // selected song.
  EXPECT_EQ(chooser.calls, (std::vector<std::string>{"AggiornaLista", "SelezionaBrano 1", "ModificaBrano"}));
  EXPECT_EQ(ui.pointer, vbDefault);
}

TEST_F(ConversionCommandTest, ABarInTheTitleNeitherSplitsTheEntryNorChangesTheSongFile) {
  src.Write("Bar.kar", KaraokeFile({{0, "@TRock|Roll"}, {0, "@TBill"}, {10, "\\Hel"}, {15, "lo"}}));
  ui.answers = {vbOK, vbYes, vbNo};
  Run(src / "Bar.kar");
  ASSERT_EQ(gSongCount, 1);
  EXPECT_EQ(gSongs[1], (SongEntry{"Bar", "Rock\xA6Roll", "Bill", "?"}));
  // The line ends on both sides prove that title and author are whole, adjacent lines, with the
  // real "|" kept in the song file.
  EXPECT_NE(db.Read("Bar.zlt").find("\r\n*TIRock|Roll\r\n*AUBill\r\n"), std::string::npos);
}

TEST_F(ConversionCommandTest, MidiSourceIsMovedItselfWithoutARemovalQuestion) {
  src.Write("tune.mid", Song());
  // Two answers are enough: the chosen file is itself the music and leaves with the move, so there
  // is no KAR file left to ask about.
  ui.answers = {vbOK, vbYes};
  Run(src / "tune.mid");
  EXPECT_EQ(Texts(), (std::vector<std::string>{kMsgConversioneCompletata, kMsgAggiungereAlDatabase}));
  EXPECT_EQ(Names(db), (std::vector<std::string>{"tune.mid", "tune.zlt", "zelto.zix"}));
  EXPECT_TRUE(Names(src).empty());
  EXPECT_EQ(chooser.calls.back(), "ModificaBrano");
}

TEST_F(ConversionCommandTest, EndsBeforeTheMoveWhenRefusedOrAlreadyStored) {
  // Either file of a pair is enough to count as stored, in any letter case: "SONG.ZLT" and
  // "song.MID" both block "song". Refusing the import brings a reminder instead, for which no
  // answer is scripted.
  const struct {
    const char* what;
    std::string inDatabase;  // a file put in the database first
    std::deque<int> answers;
    std::vector<std::string> texts;
  } cases[] = {
      {"No to the import",
       "",
       {vbOK, vbNo},
       {kMsgConversioneCompletata, kMsgAggiungereAlDatabase, kMsgRicordaImporta}},
      {"ZLT stored in another letter case",
       "SONG.ZLT",
       {vbOK, vbYes},
       {kMsgConversioneCompletata, kMsgAggiungereAlDatabase, kMsgBranoPresente}},
      {"MIDI file stored alone",
       "song.MID",
       {vbOK, vbYes},
       {kMsgConversioneCompletata, kMsgAggiungereAlDatabase, kMsgBranoPresente}},
  };
  for (const auto& c : cases) {
    TempDir source, database;
    // Each round has its own database directory, so a file planted for one case cannot block the
    // next; the fixture's destructor restores Config after the last.
    Config.OpenDir = database.path();
    if (!c.inDatabase.empty()) database.Write(c.inDatabase, "keep");
    source.Write("song.kar", Song());
    ui.shown.clear();
    ui.answers = c.answers;
    files.fileAnswers = {ScriptedDialogs::File(source / "song.kar")};
    ConvertiKar({ui, fs, profile, dialog, reader, chooser});
    EXPECT_EQ(Texts(), c.texts) << c.what;
    // The conversion is finished before the import question, so its two results stay beside the
    // KAR file in all three cases.
    EXPECT_EQ(Names(source), (std::vector<std::string>{"song.kar", "song.mid", "song.zlt"})) << c.what;
    // At most the planted file is there: neither a copy nor an index has been written.
    EXPECT_EQ(Names(database).size(), c.inDatabase.empty() ? 0u : 1u) << c.what;
    EXPECT_TRUE(chooser.calls.empty()) << c.what;
  }
}

TEST_F(ConversionCommandTest, FileInTheDatabaseDirectoryIsRefusedWhateverItsCase) {
  // The path ends in "/", so the first parent_path only strips that and the second goes up to the
  // directory that holds db.
  const std::filesystem::path upper = std::filesystem::path(db.path()).parent_path().parent_path() / "DBCASE";
  std::filesystem::create_directory(upper);
  // Only "DBCASE" is created, so where letter case counts in file names this directory does not
  // exist, and the refusal has to come from comparing the names without regard to case. The final
  // "/" is needed because file names are appended to OpenDir directly.
  Config.OpenDir = (std::filesystem::path(db.path()).parent_path().parent_path() / "dbcase").string() + "/";
  // The unnamed stream is destroyed at the end of the statement, which closes the file before the
  // command reads it.
  std::ofstream(upper / "song.kar", std::ios::binary) << Song();
  Run((upper / "song.kar").string());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kMsgKarStessaDirectory);
  EXPECT_EQ(ui.shown[0].style, 48);
  EXPECT_FALSE(std::filesystem::exists(upper / "song.zlt"));
  // This directory lies beside db, not inside it, so it is removed by hand.
  std::filesystem::remove_all(upper);
}

TEST_F(ConversionCommandTest, ExistingZltIsReplacedOnlyAfterOk) {
  src.Write("song.kar", Song());
  src.Write("song.zlt", "old");
  ui.answers = {vbCancel};
  Run(src / "song.kar");
  EXPECT_EQ(Texts(), (std::vector<std::string>{kMsgZltEsistente}));
  EXPECT_EQ(ui.shown[0].style, 289);
  EXPECT_EQ(src.Read("song.zlt"), "old");

  ui.shown.clear();
  // The first OK allows the replacement, the second closes the completion message, and No leaves
  // the new ZLT in the source directory, where it can be read.
  ui.answers = {vbOK, vbOK, vbNo};
  Run(src / "song.kar");
  EXPECT_EQ(ui.shown.at(1).text, kMsgConversioneCompletata);
  // Searching backwards from position 0 can match only at the start, so this tests that the file
  // begins with the signature.
  EXPECT_EQ(src.Read("song.zlt").rfind("Sorvalindo1.0", 0), 0u);
}

TEST_F(ConversionCommandTest, UnrecognisedFileKeepsItsPartialZltAndAsksNextTime) {
  // The only text lacks the "@T" mark that Song() has, so the file is sound MIDI but not
  // recognised as karaoke.
  src.Write("plain.kar", SmfBytes(1, 480, {SmfTrackWriter().Tempo(500000).Text("no tag").End()}));
  Run(src / "plain.kar");
  EXPECT_EQ(Texts(), (std::vector<std::string>{kMsgNonRiconosciuto}));
  EXPECT_EQ(ui.shown[0].style, 64);
  EXPECT_TRUE(src.Exists("plain.zlt"));
  EXPECT_FALSE(src.Exists("plain.mid"));

  ui.shown.clear();
  // Nothing is cleaned up between the runs: the question comes from the partial ZLT that the first
  // one left.
  ui.answers = {vbCancel};
  Run(src / "plain.kar");
  EXPECT_EQ(Texts(), (std::vector<std::string>{kMsgZltEsistente}));
}

TEST_F(ConversionCommandTest, CopyFailureRetriesTheFailedStepAndGoesOn) {
  src.Write("song.kar", Song());
  // The database copy of the MIDI file fails once (a full disk), then works.
  fs.fault = FaultyFileSystem::Fail(FsOp::kCopy, db.path() + "song.mid", kErrDiskFull, 1);
  // Retry answers the failed copy, and the final No keeps the KAR file.
  ui.answers = {vbOK, vbYes, vbRetry, vbNo};
  Run(src / "song.kar");
  // An assertion that ends the test here keeps the index 2 below from reading past the messages
  // when fewer were shown.
  ASSERT_GE(ui.shown.size(), 3u);
  EXPECT_EQ(ui.shown[2].text, MessaggioErrore({FailureClass::kCopy, Status::Fail(kErrDiskFull, "")}).text);
  EXPECT_EQ(ui.shown[2].style, 21);
  // The line above builds its expected text with the same function as the command, so the number
  // is also checked literally.
  EXPECT_NE(ui.shown[2].text.find("(error 61)"), std::string::npos);
  // The pointer is recorded at the moment of the message: the user must not be asked under an
  // hourglass.
  EXPECT_EQ(ui.shown[2].pointerWhileShown, vbDefault);
  EXPECT_EQ(Names(db), (std::vector<std::string>{"song.mid", "song.zlt", "zelto.zix"}));
  // Repeating the failed step must not enter the song twice.
  EXPECT_EQ(gSongCount, 1);
}

// Cancel at any failure of the move takes back the copies made in the database, so no lone
// file there passes for a stored song; the sources stay whole, since nothing is deleted before
// the song is in the index.
TEST_F(ConversionCommandTest, CancelDuringTheMoveLeavesNothingInTheDatabase) {
  const struct {
    const char* what;
    FsOp op;
    std::string file;  // in the database directory
  } cases[] = {
      {"the song file's copy", FsOp::kCopy, "song.zlt"},
      {"the music file's copy", FsOp::kCopy, "song.mid"},
      {"the header of the copy", FsOp::kReadFile, "song.zlt"},
      {"the index entry", FsOp::kWriteFileAtomic, "zelto.zix"},
  };
  for (const auto& c : cases) {
    TempDir source, database;
    Config.OpenDir = database.path();
    source.Write("song.kar", Song());
    ui.shown.clear();
    // The third answer meets the failure message, whichever of the four steps fails.
    ui.answers = {vbOK, vbYes, vbCancel};
    fs.fault = FaultyFileSystem::Fail(c.op, database.path() + c.file, kErrDiskFull);
    files.fileAnswers = {ScriptedDialogs::File(source / "song.kar")};
    ConvertiKar({ui, fs, profile, dialog, reader, chooser});
    // The fault names this round's directory and is dropped before the next round sets its own.
    fs.fault = nullptr;
    // Exactly completion, import question and failure: taking the copies back adds no message of
    // its own.
    ASSERT_EQ(ui.shown.size(), 3u) << c.what;
    EXPECT_EQ(ui.shown[2].style, 21) << c.what;
    EXPECT_EQ(ui.pointer, vbDefault) << c.what;
    EXPECT_EQ(Names(source), (std::vector<std::string>{"song.kar", "song.mid", "song.zlt"})) << c.what;
    EXPECT_TRUE(Names(database).empty()) << c.what;
    EXPECT_TRUE(chooser.calls.empty()) << c.what;
  }
}

// A song's base name is its key in the index: a name the index cannot hold is refused before
// anything is written, the converted files beside the chosen one included.
TEST_F(ConversionCommandTest, ANameThatCannotBeAnIndexKeyIsRefusedBeforeAnythingIsWritten) {
  for (const std::string name : {"[Live] Song.kar", "Ten = Two.kar"}) {
    TempDir source;
    source.Write(name, Song());
    ui.shown.clear();
    // With these answers an accepted name would go through conversion, import and removal, so the
    // checks below would show a missed refusal at once.
    ui.answers = {vbOK, vbYes, vbYes};
    files.fileAnswers = {ScriptedDialogs::File(source / name)};
    ConvertiKar({ui, fs, profile, dialog, reader, chooser});
    ASSERT_EQ(ui.shown.size(), 1u) << name;
    EXPECT_EQ(ui.shown[0].text, MessaggioNomeNonValido(name));
    EXPECT_EQ(ui.shown[0].style, 48);
    // The chosen file is alone, so not even the conversion beside it has begun.
    EXPECT_EQ(Names(source), std::vector<std::string>{name});
    EXPECT_TRUE(Names(db).empty()) << name;
  }
}

// The music moved is the chosen file's, never another file whose name differs only in letter
// case.
TEST_F(ConversionCommandTest, TheChosenFileIsTheMusicNotAnotherOfItsNameInOtherCase) {
  // In the KAR case the conversion makes its own "Case.mid", which is moved, and the third answer
  // removes "Case.KAR". In the MIDI case "Case.MID" itself is moved and that answer is not needed.
  // Both end as "Case.mid" in the database.
  const struct {
    const char* what;
    std::string chosen, other;
    std::vector<std::string> left;  // in the source directory afterwards
  } cases[] = {
      {"a MIDI file", "Case.MID", "Case.mid", {"Case.mid"}},
      {"a KAR file", "Case.KAR", "Case.kar", {"Case.kar"}},
  };
  for (const auto& c : cases) {
    TempDir source, database;
    Config.OpenDir = database.path();
    source.Write(c.chosen, Song());
    source.Write(c.other, "unrelated");
    ui.shown.clear();
    ui.answers = {vbOK, vbYes, vbYes};
    files.fileAnswers = {ScriptedDialogs::File(source / c.chosen)};
    ConvertiKar({ui, fs, profile, dialog, reader, chooser});
    // Comparing the bytes tells the right music from the unrelated file, which the name alone
    // could not.
    EXPECT_EQ(database.Read("Case.mid"), Song()) << c.what;
    EXPECT_EQ(Names(source), c.left) << c.what;
    EXPECT_EQ(source.Read(c.other), "unrelated") << c.what;
  }
}

TEST_F(ConversionCommandTest, ALinkToTheDatabaseDirectoryIsRefused) {
  // The chosen path, ending in "db-link/song.kar", differs in its text from OpenDir; only
  // following the link shows that both are one directory.
  const std::filesystem::path link = std::filesystem::path(src.path()) / "db-link";
  std::filesystem::create_directory_symlink(db.path(), link);
  db.Write("song.kar", Song());
  Run((link / "song.kar").string());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kMsgKarStessaDirectory);
  EXPECT_EQ(Names(db), std::vector<std::string>{"song.kar"});
}

TEST_F(ConversionCommandTest, APathTooLongForTheChooserIsTold) {
  // One slash, the limit less one letters and four characters of extension make a path four over
  // the limit. No such file exists, so the length alone must bring the message.
  Run("/" + std::string(kSystemPathLimit - 1, 'a') + ".kar");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kMsgPercorsoTroppoLungo);
  EXPECT_EQ(ui.shown[0].style, 48);
}

TEST_F(ConversionCommandTest, FullIndexIsACopyFailureThatRetryMends) {
  src.Write("song.kar", Song());
  // The index write fails once, after the files have been copied; Retry then has to finish the
  // entry without listing the song a second time.
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, "zelto.zix", kErrDiskFull, 1);
  ui.answers = {vbOK, vbYes, vbRetry, vbNo};
  Run(src / "song.kar");
  ASSERT_GE(ui.shown.size(), 3u);
  EXPECT_EQ(ui.shown[2].style, 21);
  ASSERT_EQ(gSongCount, 1);
  EXPECT_EQ(gSongs[1].FileName, "song");
}

TEST_F(ConversionCommandTest, OpeningFailureOffersRetry) {
  src.Write("song.kar", Song());
  fs.fault = FaultyFileSystem::Fail(FsOp::kReadFile, "song.kar", kErrPermissionDenied, 1);
  ui.answers = {vbRetry, vbOK, vbNo};
  Run(src / "song.kar");
  ASSERT_GE(ui.shown.size(), 2u);
  // The expected text is built from an empty Status, so the message shows nothing of the
  // permission error behind it.
  EXPECT_EQ(ui.shown[0].text, MessaggioErrore({FailureClass::kOpening, {}}).text);
  EXPECT_EQ(ui.shown[0].style, 21);
  EXPECT_EQ(ui.shown[1].text, kMsgConversioneCompletata);
}

TEST_F(ConversionCommandTest, EveryDamagedMidiFileEndsWithAMessage) {
  const char* suite = std::getenv("ZELTO_MIDI_SUITE");
  // Without the variable the test fails instead of passing unrun, and a null pointer never reaches
  // the directory iterator.
  ASSERT_NE(suite, nullptr);
  int files_seen = 0;
  for (const auto& e : std::filesystem::directory_iterator(suite)) {
    if (e.path().extension() != ".mid") continue;
    ++files_seen;
    TempDir source;
    // The command works on a copy under an ordinary name, so the suite stays unchanged and no file
    // is refused for its name.
    std::filesystem::copy_file(e.path(), source / "song.kar");
    ui.shown.clear();
    ui.answers.assign(20, vbCancel);  // Retry would try the same damaged file for ever
    files.fileAnswers = {ScriptedDialogs::File(source / "song.kar")};
    ConvertiKar({ui, fs, profile, dialog, reader, chooser});
    ASSERT_FALSE(ui.shown.empty()) << e.path();
    // The database directory is shared by all rounds, so a file left by one damaged input would
    // show here.
    EXPECT_TRUE(Names(db).empty()) << e.path();
    EXPECT_EQ(ui.pointer, vbDefault) << e.path();
  }
  // A wrong or empty directory would let the loop pass without checking anything; at least 11
  // files must have been tried.
  EXPECT_GT(files_seen, 10);
}

}  // namespace
}  // namespace zelto::test
