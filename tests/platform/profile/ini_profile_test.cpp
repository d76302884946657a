/*
 * Checks IniProfile, which reads and writes single keys of INI files on disk, and ProfileBatch,
 * which gathers several changes into one write. The profile keeps a parsed copy of the file and
 * compares the file's stamp to decide whether to read it again. FaultyFileSystem counts the calls
 * and makes chosen ones fail, so the tests can tell an answer from memory from one read off the
 * disk. They also hold the profile to its rule for failures: the old file stays as it was, and
 * memory does not keep changes that never reached the disk.
 */
#include "platform/profile/ini_profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/faulty_file_system.h"
#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

using test::FaultyFileSystem;
using test::FsOp;

// The profile is built on fs and file on dir, so both must be declared after what they use. gtest
// makes a new fixture for each test, so no parsed copy is carried from one test to the next.
class IniProfileTest : public ::testing::Test {
 protected:
  // Only the value is returned and the status is dropped; tests that care about an error call
  // ReadKey themselves.
  std::string Read(const std::string& section, const std::string& key, const std::string& def = "<def>") {
    return profile.ReadKey(file, section, key, def).value;
  }

  test::TempDir dir;
  FaultyFileSystem fs;
  IniProfile profile{fs};
  std::string file = dir / "zelto.zix";
};

TEST_F(IniProfileTest, FirstWriteCreatesTheFileAndTheSection) {
  EXPECT_FALSE(dir.Exists("zelto.zix"));
  EXPECT_EQ(Read("Songs", "a"), "<def>");
  EXPECT_TRUE(profile.ReadKeyList(file, "Songs").value.empty());
  EXPECT_TRUE(profile.DeleteKey(file, "Songs", "a").ok());
  EXPECT_FALSE(dir.Exists("zelto.zix"));  // nothing to delete creates nothing

  ASSERT_TRUE(profile.WriteKey(file, "Songs", "a", "T|A|?").ok());
  ASSERT_TRUE(profile.WriteKey(file, "Album", "x", "|").ok());
  EXPECT_EQ(dir.Read("zelto.zix"), "[Songs]\r\na=T|A|?\r\n[Album]\r\nx=|\r\n");
  ASSERT_TRUE(profile.DeleteKey(file, "songs", "A").ok());
  // Deleting the last key of a section leaves its header in the file.
  EXPECT_EQ(dir.Read("zelto.zix"), "[Songs]\r\n[Album]\r\nx=|\r\n");
}

TEST_F(IniProfileTest, ReadsThroughTheSameRulesAsTheDocument) {
  dir.Write("zelto.zix", "[SONGS]\r\n Key = \"v\" \r\nB=2\r\nb=3\r\n");
  EXPECT_EQ(Read("songs", "KEY"), "v");
  EXPECT_EQ(Read("songs", "b"), "2");
  EXPECT_EQ(profile.ReadKeyList(file, "Songs").value, (std::vector<std::string>{"Key", "B"}));
  const std::string longDefault(9000, 'd');
  // The limit of 8191 characters holds for a default as well as for a stored value.
  EXPECT_EQ(Read("songs", "absent", longDefault), longDefault.substr(0, 8191));
}

TEST_F(IniProfileTest, ADefaultLosesItsTrailingBlanks) {
  dir.Write("zelto.zix", "[Songs]\r\nk=v\r\n");
  // Only the end of a default is trimmed, so "  lead" keeps its blanks, whereas a value from the
  // file loses them on both sides.
  const struct {
    std::string def;
    std::string read;
  } cases[] = {
      {"abc  ", "abc"}, {"tab\t \t", "tab"}, {"   ", ""}, {"  lead", "  lead"}, {"in side", "in side"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read("Songs", "absent", c.def), c.read) << '"' << c.def << '"';
    EXPECT_EQ(Read("Absent", "k", c.def), c.read) << '"' << c.def << '"';
  }
  // A file that cannot be read answers the same default.
  fs.fault = FaultyFileSystem::Fail(FsOp::kStampOf, "zelto.zix", kErrDiskNotReady);
  EXPECT_EQ(profile.ReadKey(file, "Songs", "k", "def  ").value, "def");
}

TEST_F(IniProfileTest, AFileChangedOnDiskIsReadAgain) {
  dir.Write("zelto.zix", "[S]\r\nk=one\r\n");
  EXPECT_EQ(Read("S", "k"), "one");
  // The count is taken after the first read, so the comparison below covers the second read alone.
  const int reads = fs.Calls(FsOp::kReadFile);
  EXPECT_EQ(Read("S", "k"), "one");
  EXPECT_EQ(fs.Calls(FsOp::kReadFile), reads);  // unchanged: parsed once
  dir.Write("zelto.zix", "[S]\r\nk=three\r\n");
  EXPECT_EQ(Read("S", "k"), "three");
  std::filesystem::remove(file);
  EXPECT_EQ(Read("S", "k"), "<def>");
}

TEST_F(IniProfileTest, AFileReplacedBySameSizedContentIsReadAgain) {
  dir.Write("zelto.zix", "[S]\r\nk=one\r\n");
  EXPECT_EQ(Read("S", "k"), "one");
  const auto before = std::filesystem::last_write_time(file);
  dir.Write("other", "[S]\r\nk=two\r\n");
  std::filesystem::rename(dir / "other", file);  // a new inode, maybe the same time stamp
  // Both contents have the same length, and the old time is put back, so neither size nor time can
  // reveal the change. The stamp has to tell the two files apart by something else.
  std::filesystem::last_write_time(file, before);
  EXPECT_EQ(Read("S", "k"), "two");
}

TEST_F(IniProfileTest, ABatchWritesTheFileOnceAtItsCommit) {
  dir.Write("zelto.zix", "; kept\r\n[Songs]\r\n");
  {
    ProfileBatch outer(profile);
    for (int i = 0; i < 100; ++i) {
      ProfileBatch inner(profile);
      ASSERT_TRUE(profile.WriteKey(file, "Songs", "k" + std::to_string(i), "v").ok());
      // The commit of an inner batch succeeds without writing, because the outer one is still
      // open. Only the outermost commit touches the disk.
      ASSERT_TRUE(inner.Commit().ok());
    }
    EXPECT_EQ(Read("Songs", "k42"), "v");                       // the batch sees its own writes
    EXPECT_EQ(dir.Read("zelto.zix"), "; kept\r\n[Songs]\r\n");  // the disk does not yet
    EXPECT_EQ(fs.Calls(FsOp::kWriteFileAtomic), 0);
    EXPECT_LE(fs.Calls(FsOp::kStampOf), 1);  // the file is looked at once per batch
    ASSERT_TRUE(outer.Commit().ok());
  }
  EXPECT_EQ(fs.Calls(FsOp::kWriteFileAtomic), 1);
  EXPECT_EQ(profile.ReadKeyList(file, "Songs").value.size(), 100u);
  // 23 bytes cover the comment line (8), the section header (9) and the first key (6), which shows
  // that the comment survived the rewrite.
  EXPECT_EQ(dir.Read("zelto.zix").substr(0, 23), "; kept\r\n[Songs]\r\nk0=v\r\n");
}

TEST_F(IniProfileTest, ABatchWithoutChangesWritesNothing) {
  dir.Write("zelto.zix", "[Songs]\r\nk=v\r\n");
  ProfileBatch batch(profile);
  ASSERT_TRUE(profile.WriteKey(file, "Songs", "k", "v").ok());
  ASSERT_TRUE(batch.Commit().ok());
  // Writing the value that is already there counts as no change, so even a committed batch leaves
  // the file alone.
  EXPECT_EQ(fs.Calls(FsOp::kWriteFileAtomic), 0);
}

TEST_F(IniProfileTest, AFailedWriteLeavesTheOldFileAndIsNotRemembered) {
  dir.Write("zelto.zix", "[Songs]\r\nk=old\r\n");
  EXPECT_EQ(Read("Songs", "k"), "old");
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, "zelto.zix", kErrDiskFull, 1);
  const Status s = profile.WriteKey(file, "Songs", "k", "new");
  EXPECT_EQ(s.code, kErrDiskFull);
  EXPECT_EQ(dir.Read("zelto.zix"), "[Songs]\r\nk=old\r\n");
  // Memory must drop the new value together with the failed write. Otherwise a read would answer
  // "new" while the disk still says "old".
  EXPECT_EQ(Read("Songs", "k"), "old");
  // The fault was set for one call, so the same write now succeeds. It must not be skipped as
  // unchanged on account of the failed attempt.
  ASSERT_TRUE(profile.WriteKey(file, "Songs", "k", "new").ok());
  EXPECT_EQ(dir.Read("zelto.zix"), "[Songs]\r\nk=new\r\n");
}

TEST_F(IniProfileTest, AFailedCommitReportsAndForgetsTheBatch) {
  dir.Write("zelto.zix", "[Songs]\r\nk=old\r\n");
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, "zelto.zix", kErrDiskFull, 1);
  ProfileBatch batch(profile);
  // Inside a batch a write succeeds as soon as it is held in memory. The full disk shows only at
  // Commit, so the result of Commit has to be checked.
  ASSERT_TRUE(profile.WriteKey(file, "Songs", "k", "new").ok());
  ASSERT_TRUE(profile.WriteKey(file, "Songs", "added", "x").ok());
  EXPECT_EQ(batch.Commit().code, kErrDiskFull);
  // One failed commit discards all changes of the batch: the replaced value returns and the added
  // key is gone.
  EXPECT_EQ(Read("Songs", "k"), "old");
  EXPECT_EQ(Read("Songs", "added"), "<def>");
  EXPECT_EQ(dir.Read("zelto.zix"), "[Songs]\r\nk=old\r\n");
}

TEST_F(IniProfileTest, AnUnreadableFileIsNeverOverwritten) {
  dir.Write("zelto.zix", "[Songs]\r\nk=old\r\n");
  // The file exists but cannot be read. If that were taken for an empty file, the next write would
  // replace its whole content with a single key.
  fs.fault = FaultyFileSystem::Fail(FsOp::kReadFile, "zelto.zix", kErrPermissionDenied);
  const Result<std::string> r = profile.ReadKey(file, "Songs", "k", "def");
  EXPECT_EQ(r.status.code, kErrPermissionDenied);
  // The default comes along with the error, so a caller that looks only at the value still gets
  // something usable.
  EXPECT_EQ(r.value, "def");
  EXPECT_EQ(profile.WriteKey(file, "Songs", "k", "new").code, kErrPermissionDenied);
  EXPECT_EQ(profile.DeleteKey(file, "Songs", "k").code, kErrPermissionDenied);
  EXPECT_EQ(profile.ReadKeyList(file, "Songs").status.code, kErrPermissionDenied);
  EXPECT_EQ(dir.Read("zelto.zix"), "[Songs]\r\nk=old\r\n");
}

TEST_F(IniProfileTest, ADriveThatIsNotReadyIsReported) {
  fs.fault = FaultyFileSystem::Fail(FsOp::kStampOf, "zelto.zix", kErrDiskNotReady, 1);
  EXPECT_EQ(profile.ReadKey(file, "S", "k", "").status.code, kErrDiskNotReady);
  // The error is not remembered. The file does not exist, and for a read that is no error: it just
  // gives the default.
  EXPECT_TRUE(profile.ReadKey(file, "S", "k", "").ok());
}

TEST_F(IniProfileTest, WritesThatCouldNotBeReadBackAreRefused) {
  // Each of these would be lost or read back as something else: " x" would be trimmed, "a=b" split
  // at its equals sign, "[x]" taken for a section and ";x" for a comment.
  for (const std::string key : {"", " x", "a=b", "[x]", ";x", "a\nb"})
    EXPECT_EQ(profile.WriteKey(file, "Songs", key, "v").code, kErrInvalidData) << key;
  EXPECT_EQ(profile.WriteKey(file, "Songs", "k", "two\nlines").code, kErrInvalidData);
  EXPECT_EQ(profile.WriteKey(file, "Songs", "k", "two\rlines").code, kErrInvalidData);
  EXPECT_EQ(profile.WriteKey(file, "", "k", "v").code, kErrInvalidData);
  // The refusal comes before any file is made, so not even an empty section is left behind.
  EXPECT_FALSE(dir.Exists("zelto.zix"));
}

TEST_F(IniProfileTest, AMissingDirectoryFailsTheWrite) {
  const std::string elsewhere = dir / "missing/zelto.zix";
  // A write creates a missing file but not a missing directory, so it reports failure, while a
  // read from the same path answers the default.
  EXPECT_FALSE(profile.WriteKey(elsewhere, "Songs", "k", "v").ok());
  EXPECT_EQ(profile.ReadKey(elsewhere, "Songs", "k", "d").value, "d");
}

}  // namespace
}  // namespace zelto
