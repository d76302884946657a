/*
 * Checks how the title, author and album tags of a song file are read and rewritten. Tags count
 * only up to the first line that begins with 0, and a rewrite inserts absent ones just before that
 * line. The functions take a song name and look for it in Config.OpenDir, a global that the
 * fixture points at a temporary folder before each test. A rewrite goes through the scratch file
 * zelto.tmp, which replaces the song at the end, so the tests also watch what a failed step leaves
 * in the folder and which mouse pointer is shown.
 */
#include "store/zlt_header.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "store/settings.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

using test::FaultyFileSystem;
using test::FsOp;

// Looks below ZELTO_SOURCE_DIR, or below the current folder when that is not set, so a run without
// the variable has to start at the top of the source tree. A file that cannot be opened fails the
// test but still returns an empty string.
std::string Golden(const std::string& name) {
  const char* top = std::getenv("ZELTO_SOURCE_DIR");
  std::ifstream in(std::string(top ? top : ".") + "/tests/data/zlt/header/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ZltHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override { Config.OpenDir = db.path(); }

  struct Header {
    std::string title, author, album;
    // Lets a whole header be compared in one expectation, all three texts at once.
    bool operator==(const Header&) const = default;
  };
  Header Read(const std::string& name) {
    // Reading must overwrite each text, if only with its default; an "x" left over shows one that
    // it skipped.
    Header h{"x", "x", "x"};
    EXPECT_TRUE(LeggiIntestazione(fs, name, h.title, h.author, h.album).ok());
    return h;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(db.path())) names.push_back(e.path().filename());
    // A directory iterator gives names in no fixed order, so they are sorted before being
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempDir db;
  FaultyFileSystem fs;
  test::ScriptedUi ui;
};

TEST_F(ZltHeaderTest, ReadsTagsBeforeTheFirstLineBeginningWithZero) {
  // The line that stops the reading is recognized by its first character alone: an event that
  // begins with 1 does not stop it, and tags after it still count. The text after a tag is kept as
  // it stands, a leading blank included, and the tags must be in capitals.
  const struct {
    const char* what;
    std::string body;
    Header expected;
  } cases[] = {
      {"no tags", "Sorvalindo1.0\r\n0000001a\r\n", {"", "", "?"}},
      {"all tags", "Sorvalindo1.0\r\n*TIT\r\n*AUA\r\n*ALB\r\n0000001a\r\n", {"T", "A", "B"}},
      {"tag alone and a blank", "Sorvalindo1.0\r\n*TI\r\n*AU Me\r\n", {"", " Me", "?"}},
      {"lower case is no tag", "Sorvalindo1.0\r\n*tiNo\r\n*Au No\r\n", {"", "", "?"}},
      {"later line wins", "Sorvalindo1.0\r\n*TIOne\r\n;c\r\n*TITwo\r\n", {"Two", "", "?"}},
      {"after the first 0 line", "Sorvalindo1.0\r\n0000001a\r\n*TIT\r\n*ALB\r\n", {"", "", "?"}},
      {"first event begins with 1", "Sorvalindo1.0\r\n1000001a\r\n*TIT\r\n*ALB\r\n", {"T", "", "B"}},
      {"no line end at the end", "Sorvalindo1.0\r\n*AUEnd", {"", "End", "?"}},
      {"ampersand kept", "Sorvalindo1.0\r\n*TIRock & Roll\r\n", {"Rock & Roll", "", "?"}},
      {"signature not checked", "junk\r\n*ALX\r\n", {"", "", "X"}},
      {"bare LF line ends", "Sorvalindo1.0\n*TIT\n*AUA\n0000001a\n*ALB\n", {"T", "A", "?"}},
  };
  for (const auto& c : cases) {
    db.Write("song.zlt", c.body);
    EXPECT_EQ(Read("song"), c.expected) << c.what;
  }
}

TEST_F(ZltHeaderTest, AMissingFileFailsAfterSettingTheDefaults) {
  std::string title = "x", author = "x", album = "x";
  const Status s = LeggiIntestazione(fs, "nothing", title, author, album);
  EXPECT_EQ(s.code, kErrFileNotFound);
  EXPECT_EQ(title, "");
  EXPECT_EQ(author, "");
  // The album default is "?" even for an absent file, unlike an absent song in the index, where
  // the album comes back empty.
  EXPECT_EQ(album, "?");
}

TEST_F(ZltHeaderTest, FindsTheFileWhateverItsLetterCase) {
  db.Write("My Song.ZLT", "Sorvalindo1.0\r\n*TIT\r\n");
  EXPECT_EQ(Read("my song").title, "T");
  ASSERT_TRUE(ScriviIntestazione(fs, ui, "MY SONG", "New", "A", "B").ok());
  // The rewrite keeps the name found on disk; building the target from the name passed in would
  // leave a second file beside it.
  EXPECT_EQ(Entries(), std::vector<std::string>{"My Song.ZLT"});
  EXPECT_EQ(Read("My Song").title, "New");
}

TEST_F(ZltHeaderTest, RewritesHeadersAsTheGoldenFilesShow) {
  const struct {
    const char* name;
    // What reading gives after the rewrite. In the second case only the author comes back, since
    // its tag can be replaced where it stands while the others have no place to go.
    Header reread;
  } cases[] = {
      {"title_only", {"New title", "New author", "New album"}},
      {"no_early_events", {"", "New author", "?"}},  // nothing inserted: no line begins with 0
      {"tags_after_events", {"New title", "New author", "New album"}},
      {"all_tags", {"New title", "New author", "New album"}},
  };
  for (const auto& c : cases) {
    db.Write("song.zlt", Golden(std::string(c.name) + ".zlt"));
    // Set to something other than the default, so a rewrite that simply reset the pointer instead
    // of restoring it would fail.
    ui.pointer = vbArrow;
    ASSERT_TRUE(ScriviIntestazione(fs, ui, "song", "New title", "New author", "New album").ok()) << c.name;
    EXPECT_EQ(db.Read("song.zlt"), Golden(std::string(c.name) + ".expected.zlt")) << c.name;
    EXPECT_EQ(Read("song"), c.reread) << c.name;
    EXPECT_EQ(Entries(), std::vector<std::string>{"song.zlt"}) << "no zelto.tmp and no .bak remain";
    EXPECT_EQ(ui.pointer, vbArrow) << "the pointer found on entry comes back";
  }
}

TEST_F(ZltHeaderTest, ShowsTheHourglassWhileRewriting) {
  db.Write("song.zlt", "Sorvalindo1.0\r\n");
  int pointerWhileWriting = -1;
  // The fault hook serves as a probe here: it notes the pointer at the moment of the write and
  // returns Ok, so no operation fails.
  fs.fault = [&](FsOp op, const std::string&) {
    if (op == FsOp::kWriteFile) pointerWhileWriting = ui.pointer;
    return Status::Ok();
  };
  ASSERT_TRUE(ScriviIntestazione(fs, ui, "song", "T", "A", "?").ok());
  EXPECT_EQ(pointerWhileWriting, vbHourglass);
  EXPECT_EQ(ui.pointer, vbDefault);
}

TEST_F(ZltHeaderTest, AStaleBackupIsDeletedFirst) {
  db.Write("song.zlt", "Sorvalindo1.0\r\n0000001a\r\n");
  db.Write("song.bak", "an old backup");
  // A scratch file left by an earlier stopped run must neither block the rewrite nor leak its text
  // into the song.
  db.Write("zelto.tmp", "a stale scratch file");
  ASSERT_TRUE(ScriviIntestazione(fs, ui, "song", "T", "A", "Album & more").ok());
  // The absent tags go in as title, author, album, directly before the first line that begins with
  // 0, where reading still finds them.
  EXPECT_EQ(db.Read("song.zlt"), "Sorvalindo1.0\r\n*TIT\r\n*AUA\r\n*ALAlbum & more\r\n0000001a\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"song.zlt"});
}

TEST_F(ZltHeaderTest, AFailureAtAnyStepLeavesTheOldFileWhole) {
  const std::string old = "Sorvalindo1.0\r\n*TIOld\r\n0000001a\r\n";
  const struct {
    const char* what;
    FsOp op;
    const char* suffix;
    int code;
  } cases[] = {
      {"reading the song", FsOp::kReadFile, "song.zlt", kErrDeviceIo},
      {"writing the scratch file", FsOp::kWriteFile, "zelto.tmp", kErrDiskFull},
      {"looking for a backup", FsOp::kFileExists, "song.bak", kErrDiskNotReady},
      {"deleting the backup", FsOp::kDelete, "song.bak", kErrPermissionDenied},
      {"putting the new file in place", FsOp::kReplace, "song.zlt", kErrPathFileAccess},
  };
  for (const auto& c : cases) {
    db.Write("song.zlt", old);
    // Written anew for each case: without a backup present, the case that fails its deletion would
    // never reach that step.
    db.Write("song.bak", "stale");
    fs.fault = FaultyFileSystem::Fail(c.op, c.suffix, c.code);
    ui.pointer = vbArrow;
    const Status s = ScriviIntestazione(fs, ui, "song", "New", "A", "B");
    // Takes the fault off as soon as the call is over, so it covers the rewrite alone.
    fs.fault = nullptr;
    EXPECT_EQ(s.code, c.code) << c.what;
    EXPECT_EQ(db.Read("song.zlt"), old) << c.what;
    // The scratch file is cleaned up on failure too, even when the last step, the replacement, is
    // the one that fails.
    EXPECT_FALSE(db.Exists("zelto.tmp")) << c.what;
    EXPECT_EQ(ui.pointer, vbArrow) << c.what;
  }
}

TEST_F(ZltHeaderTest, ALineBreakInANewValueIsWrittenAsABlank) {
  db.Write("song.zlt", "Sorvalindo1.0\r\n*TIOld\r\n0000001a\r\n");
  ASSERT_TRUE(ScriviIntestazione(fs, ui, "song", "Two\r\nlines", "Au\nthor", "Al\rbum").ok());
  // Each character of a break becomes a blank, so CR LF gives two. Written as it is, the break
  // would end the tag and leave "lines" as a line of its own in the song.
  EXPECT_EQ(db.Read("song.zlt"), "Sorvalindo1.0\r\n*TITwo  lines\r\n*AUAu thor\r\n*ALAl bum\r\n0000001a\r\n");
  EXPECT_EQ(Read("song"), (Header{"Two  lines", "Au thor", "Al bum"}));
}

TEST_F(ZltHeaderTest, ALinkedSongKeepsItsLinkAndTheFileItsPermissions) {
  test::TempDir elsewhere;
  elsewhere.Write("real.zlt", "Sorvalindo1.0\r\n0000001a\r\n");
  // A newly made file would normally get its permissions from the umask, so this mode and the 0600
  // below, both stricter than the usual 0644, show whether those of the old file are carried over.
  ASSERT_EQ(::chmod((elsewhere / "real.zlt").c_str(), 0640), 0);
  ASSERT_EQ(::symlink((elsewhere / "real.zlt").c_str(), (db / "linked.zlt").c_str()), 0);
  db.Write("plain.zlt", "Sorvalindo1.0\r\n0000001a\r\n");
  ASSERT_EQ(::chmod((db / "plain.zlt").c_str(), 0600), 0);
  ASSERT_TRUE(ScriviIntestazione(fs, ui, "LINKED", "T", "A", "?").ok());
  ASSERT_TRUE(ScriviIntestazione(fs, ui, "plain", "T", "A", "?").ok());
  const std::string expected = "Sorvalindo1.0\r\n*TIT\r\n*AUA\r\n*AL?\r\n0000001a\r\n";
  struct stat st;
  // lstat describes the link itself; stat would follow it and report the target, and a link
  // replaced by a copy would go unnoticed.
  ASSERT_EQ(::lstat((db / "linked.zlt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a copy";
  EXPECT_EQ(elsewhere.Read("real.zlt"), expected);
  ASSERT_EQ(::stat((elsewhere / "real.zlt").c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also holds, leaving the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(db.Read("plain.zlt"), expected);
  ASSERT_EQ(::stat((db / "plain.zlt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"linked.zlt", "plain.zlt"}));
}

TEST_F(ZltHeaderTest, AMissingSongFails) {
  EXPECT_EQ(ScriviIntestazione(fs, ui, "nothing", "T", "A", "B").code, kErrFileNotFound);
  // The failure leaves no scratch file, and no song is created under the absent name.
  EXPECT_TRUE(Entries().empty());
}

TEST(RiscriviIntestazione, ATitleOrAuthorAsTheIndexHoldsItKeepsTheFilesBar) {
  // The song list holds a "|" of the file as the broken bar (0xA6).
  const std::string file = "S\r\n*TIRock|Roll\r\n*AUA|B\r\n0000001x\r\n";
  // The title and the author are each compared with the file's text as the index would hold it.
  // "Rock|Roll" in the file matches a passed "Rock\xA6Roll", so that line keeps its bar; a text
  // that differs replaces its line. One changing does not affect the other, and the absent album
  // is added in each case.
  const struct {
    const char* what;
    std::string title, author;
    std::string expected;
  } cases[] = {
      {"saved unchanged", "Rock\xA6Roll",
       "A\xA6"
       "B",
       "S\r\n*TIRock|Roll\r\n*AUA|B\r\n*AL?\r\n0000001x\r\n"},
      {"title changed", "Rock",
       "A\xA6"
       "B",
       "S\r\n*TIRock\r\n*AUA|B\r\n*AL?\r\n0000001x\r\n"},
      {"author changed", "Rock\xA6Roll", "A", "S\r\n*TIRock|Roll\r\n*AUA\r\n*AL?\r\n0000001x\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RiscriviIntestazione(file, c.title, c.author, "?"), c.expected) << c.what;
}

TEST(RiscriviIntestazione, KeepsEveryOtherLineInOrder) {
  // An empty text stays empty: there is no line to replace and none to insert before.
  EXPECT_EQ(RiscriviIntestazione("", "T", "A", "B"), "");
  // A last line without an end gets CR LF, but with no line that begins with 0 no tags are added.
  EXPECT_EQ(RiscriviIntestazione("Sorvalindo1.0", "T", "A", "B"), "Sorvalindo1.0\r\n");
  // The title tag is there already, though empty, so it is not added twice. Only author and album
  // are inserted, and both event lines keep their order.
  EXPECT_EQ(RiscriviIntestazione("S\r\n*TI\r\n0000001x\r\n0000002y\r\n", "", "", "?"),
            "S\r\n*TI\r\n*AU\r\n*AL?\r\n0000001x\r\n0000002y\r\n");
}

}  // namespace
}  // namespace zelto
