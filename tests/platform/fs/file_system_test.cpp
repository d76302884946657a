/*
 * Exercises LocalFileSystem on real temporary directories, where a name asked for in one case has
 * to find the file stored in another. Tests set up and check files through TempDir under exact
 * names and act through LocalFileSystem under different ones, so a second file made by mistake
 * would show. Some set directory time stamps by hand, because a remembered listing can be relied
 * on for a missing name only once the stamp is old enough. Others cover replacement through links,
 * permissions and error codes, and the helpers for patterns, stamps and path parts.
 */
#include "platform/fs/file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

TEST(FileSystem, NamesMatchWithoutRegardToCase) {
  test::TempDir dir;
  dir.Write("song.zlt", "x");
  LocalFileSystem fs;
  // The answer carries the name as stored, not as asked.
  EXPECT_EQ(fs.Resolve(dir / "SONG.ZLT"), dir / "song.zlt");
  EXPECT_TRUE(fs.FileExists(dir / "Song.ZLT").value);
  EXPECT_EQ(fs.ReadFile(dir / "SONG.zlt").value, "x");
  EXPECT_FALSE(fs.FileExists(dir / "other.zlt").value);
  // Writing through another case replaces the one file rather than making a second.
  ASSERT_TRUE(fs.WriteFileAtomic(dir / "SONG.ZLT", "new").ok());
  EXPECT_EQ(dir.Read("song.zlt"), "new");
  // TempDir looks for the exact name, so a second file beside song.zlt would be found here.
  EXPECT_FALSE(dir.Exists("SONG.ZLT"));
}

TEST(FileSystem, TwoNamesDifferingOnlyInCaseKeepTheExactNameElseTheFirstInByteOrder) {
  // Made in both orders, so the order of the directory listing cannot decide.
  for (const bool upperFirst : {false, true}) {
    test::TempDir dir;
    // The content goes with the name in both passes: a.txt holds 1 and A.TXT holds 2.
    dir.Write(upperFirst ? "A.TXT" : "a.txt", upperFirst ? "2" : "1");
    dir.Write(upperFirst ? "a.txt" : "A.TXT", upperFirst ? "1" : "2");
    LocalFileSystem fs;
    EXPECT_EQ(fs.ReadFile(dir / "a.txt").value, "1");
    EXPECT_EQ(fs.ReadFile(dir / "A.TXT").value, "2");
    // Neither name is exact, so byte order decides: "A" is 0x41 and "a" is 0x61, which puts A.TXT
    // first.
    EXPECT_EQ(fs.Resolve(dir / "a.Txt"), dir / "A.TXT");
    EXPECT_EQ(fs.ReadFile(dir / "A.txt").value, "2");
    EXPECT_TRUE(fs.FileExists(dir / "a.TXT").value);
    // A write picks its file by the same rule as a read, so A.TXT changes and a.txt keeps its 1.
    ASSERT_TRUE(fs.WriteFileAtomic(dir / "a.Txt", "3").ok());
    EXPECT_EQ(dir.Read("A.TXT"), "3");
    EXPECT_EQ(dir.Read("a.txt"), "1");
  }
}

TEST(FileSystem, NamesInAnyLanguageMatchWithoutRegardToCase) {
  const struct {
    const char* what;
    // The literals are split after the escapes because a hex escape takes in every hex digit that
    // follows: "\x9C" joined to "ber" would swallow the b and the e.
    std::string file, asked;
    bool found;
  } cases[] = {
      {"small for capital",
       "\xC3\x9C"
       "ber.zlt",
       "\xC3\xBC"
       "ber.zlt",
       true},  // Über, über
      {"capitals for capital",
       "\xC3\x9C"
       "ber.zlt",
       "\xC3\x9C"
       "BER.ZLT",
       true},  // Über, ÜBER
      {"another letter",
       "\xC3\x9C"
       "ber.zlt",
       "\xC3\x8C"
       "ber.zlt",
       false},  // Über, Ìber
      {"C caron",
       "\xC4\x8C"
       "ajka.zlt",
       "\xC4\x8D"
       "AJKA.ZLT",
       true},                                                 // Čajka, čAJKA
      {"Greek kappa", "\xCE\x9A.zlt", "\xCE\xBA.zlt", true},  // Κ, κ
      {"Windows-1252 name",
       "\xDC"
       "ber.zlt",
       "\xFC"
       "BER.ZLT",
       true},  // Über in Windows-1252
      {"Windows-1252 byte is not UTF-8",
       "\xDC"
       "ber.zlt",
       "\xC3\xBC"
       "ber.zlt",
       false},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    dir.Write(c.file, "song");
    LocalFileSystem fs;
    // A name that is not valid UTF-8 is still folded, so byte DC finds FC, but it does not match
    // the same letter written in UTF-8.
    EXPECT_EQ(fs.FileExists(dir / c.asked).value, c.found) << c.what;
    EXPECT_EQ(fs.ReadFile(dir / c.asked).ok(), c.found) << c.what;
    // The asked name serves as a pattern here, so listing has to fold letters just as lookup does.
    EXPECT_EQ(fs.List(dir.path(), c.asked).value.size(), c.found ? 1u : 0u) << c.what;
  }
}

TEST(FileSystem, EveryDirectoryOfAPathMatchesWithoutRegardToCase) {
  test::TempDir dir;
  LocalFileSystem fs;
  ASSERT_TRUE(fs.MakeDirectory(dir / "karaoke").ok());
  ASSERT_TRUE(fs.MakeDirectory(dir / "karaoke/\xC3\xBC"
                                     "ber")
                  .ok());  // über
  dir.Write("karaoke/song.zlt", "x");
  // The folder is stored as "karaoke". The calls below that use this path must find it for
  // reading, writing, copying and renaming alike.
  const std::string db = dir / "Karaoke/";
  EXPECT_TRUE(fs.DirectoryExists(db).value);
  EXPECT_TRUE(fs.FileExists(db + "SONG.ZLT").value);
  EXPECT_EQ(fs.ReadFile(db + "song.zlt").value, "x");
  EXPECT_EQ(fs.List(db, "*.zlt").value, std::vector<std::string>{"song.zlt"});
  ASSERT_TRUE(fs.WriteFileAtomic(db + "zelto.zix", "[Songs]").ok());
  ASSERT_TRUE(fs.WriteFileAtomic(dir / "KARAOKE/\xC3\x9C"
                                       "BER/deep.zlt",
                                 "d")
                  .ok());  // ÜBER
  ASSERT_TRUE(fs.Copy(db + "song.zlt", db + "copy.zlt").ok());
  ASSERT_TRUE(fs.Rename(db + "copy.zlt", db + "moved.zlt").ok());
  // A folder that exists in another case counts as existing; making it would leave two that differ
  // in case alone.
  EXPECT_EQ(fs.MakeDirectory(db).code, kErrFileExists);
  // The new last level keeps its name as given while its parent is matched to the stored one.
  ASSERT_TRUE(fs.MakeDirectory(db + "new").ok());
  EXPECT_EQ(dir.Read("karaoke/zelto.zix"), "[Songs]");
  EXPECT_EQ(dir.Read("karaoke/\xC3\xBC"
                     "ber/deep.zlt"),
            "d");
  EXPECT_EQ(dir.Read("karaoke/moved.zlt"), "x");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "karaoke/new"));
  // The exact name must be absent: none of the writes above may have made a second folder.
  EXPECT_FALSE(dir.Exists("Karaoke"));
  // A directory that exists in no form stays as given.
  EXPECT_EQ(fs.Resolve(dir / "Missing/Song.zlt"), dir / "Missing/Song.zlt");
  ASSERT_TRUE(fs.SetCurrentDirectory(dir / "KARAOKE").ok());
  // A relative name is looked up in the new current directory, again without regard to case.
  EXPECT_TRUE(fs.FileExists("Song.zlt").value);
}

TEST(FileSystem, FileExistsIsOnlyForNormalFiles) {
  test::TempDir dir;
  LocalFileSystem fs;
  ASSERT_TRUE(fs.MakeDirectory(dir / "sub").ok());
  EXPECT_FALSE(fs.FileExists(dir / "sub").value);
  EXPECT_TRUE(fs.DirectoryExists(dir / "sub").value);
  EXPECT_TRUE(fs.DirectoryExists(dir / "SUB/").value);
  EXPECT_FALSE(fs.FileExists("").value);
  // The doubled negation asks for an Ok status: a missing parent folder means "no such file", not
  // a failed question.
  EXPECT_FALSE(fs.FileExists(dir / "missing/x.zlt").ok() == false);
}

TEST(FileSystem, ListMatchesPatternWithoutCaseAndSkipsDirectoriesAndHiddenFiles) {
  test::TempDir dir;
  dir.Write("a.zlt", "");
  dir.Write("B.ZLT", "");
  dir.Write("c.mid", "");
  dir.Write(".hidden.zlt", "");
  LocalFileSystem fs;
  // The name fits the pattern, so its being a directory is what must keep it out.
  ASSERT_TRUE(fs.MakeDirectory(dir / "d.zlt").ok());
  auto names = fs.List(dir.path(), "*.zlt");
  ASSERT_TRUE(names.ok());
  // Directory order is not fixed, so the names are sorted first; in byte order "B" comes before
  // "a".
  std::sort(names.value.begin(), names.value.end());
  EXPECT_EQ(names.value, (std::vector<std::string>{"B.ZLT", "a.zlt"}));
  // A missing folder is a failure, unlike a folder in which nothing matches.
  EXPECT_FALSE(fs.List(dir / "missing", "*").ok());
}

TEST(FileSystem, ADanglingLinkDoesNotSpoilTheListing) {
  test::TempDir dir;
  dir.Write("a.zlt", "");
  // The link's name fits the pattern but its target does not exist. The entry is left out and the
  // listing still succeeds.
  ASSERT_EQ(::symlink((dir / "nowhere.zlt").c_str(), (dir / "broken.zlt").c_str()), 0);
  LocalFileSystem fs;
  auto names = fs.List(dir.path(), "*.zlt");
  ASSERT_TRUE(names.ok()) << names.status.message;
  EXPECT_EQ(names.value, std::vector<std::string>{"a.zlt"});
}

// Sets the time stamp of `dir` to `offsetNs` from now.
void StampDirectory(const std::string& dir, std::int64_t offsetNs) {
  struct timespec now {};
  ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &now), 0);
  // Worked out in 64 bits: the present time is about 1.7e18 nanoseconds, well below the limit of
  // about 9.2e18. A positive offset gives a stamp in the future.
  const std::int64_t ns = now.tv_sec * 1000000000LL + now.tv_nsec + offsetNs;
  // A part of a millisecond, as a stamp of a fine file system always nearly has.
  const struct timespec at = {static_cast<time_t>(ns / 1000000000LL), (ns % 1000000000LL) | 1};
  const struct timespec times[2] = {at, at};
  ASSERT_EQ(::utimensat(AT_FDCWD, dir.c_str(), times, 0), 0);
}

TEST(FileSystem, ANameAddedWithinTheSameTimeStampIsFound) {
  // Directory time stamps move in coarse steps: a name added right after a lookup may leave
  // the stamp as it was. Set it back by hand to make that happen every time.
  test::TempDir dir;
  StampDirectory(dir.path(), 1000000000LL);  // changed just now, whatever pause the test makes
  LocalFileSystem fs;
  // This lookup reads the folder before the file exists, which gives the cache a listing without
  // it.
  EXPECT_FALSE(fs.FileExists(dir / "SONG.ZLT").value);
  struct stat before;
  ASSERT_EQ(::stat(dir.path().c_str(), &before), 0);
  dir.Write("song.zlt", "x");
  // Puts the old modification time back, so by its stamp the folder looks unchanged since that
  // lookup.
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, dir.path().c_str(), times, 0), 0);
  // Found only if the stamp was judged too recent for the earlier listing to prove a name missing.
  EXPECT_TRUE(fs.FileExists(dir / "SONG.ZLT").value);
  ASSERT_TRUE(fs.WriteFileAtomic(dir / "SONG.ZLT", "new").ok());
  EXPECT_EQ(dir.Read("song.zlt"), "new");
  EXPECT_FALSE(dir.Exists("SONG.ZLT"));
}

TEST(FileSystem, AFolderChangedASecondAgoIsReadOnceForMissingNames) {
  // A rebuild right after songs were copied looks for the index that does not exist yet,
  // then writes it: a folder whose stamp is a second old was read after any name that stamp
  // stands for, so a name missing from that reading is missing.
  test::TempDir dir;
  dir.Write("song.zlt", "x");
  // The descriptor is needed just to ask which kind of file system the folder is on, as that
  // decides how finely its stamps move.
  const int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const bool local = OnLocalFileSystem(fd);
  ::close(fd);
  // One second lies between the two steps StampStepNs can give here: older than 20 milliseconds
  // but younger than 2 seconds. The listing can therefore be relied on only with fine stamps on a
  // local disk.
  StampDirectory(dir.path(), -1000000000LL);
  struct stat st;
  ASSERT_EQ(::stat(dir.path().c_str(), &st), 0);
  // A stamp of whole milliseconds is treated as coarse, with a step of 2 seconds; one second would
  // then be too young and the count below would not hold.
  if (!local || st.st_mtim.tv_nsec % 1000000 == 0)
    GTEST_SKIP() << "the temporary folder is not on a disk of this machine with fine stamps";
  FoldedNameCache names;
  EXPECT_EQ(names.Lookup(dir.path(), "zelto.zix"), "");
  EXPECT_EQ(names.Lookup(dir.path(), "zelto.zix"), "");
  EXPECT_EQ(names.Lookup(dir.path(), "song.zlt"), "song.zlt");
  // Three lookups, one reading: the second search for the missing name was answered from memory.
  EXPECT_EQ(names.listings(), 1u);
  // A folder changed just now (its stamp a little ahead, so that no pause of the test can
  // make it old) is read again for a name it lacks.
  StampDirectory(dir.path(), 1000000000LL);
  EXPECT_EQ(names.Lookup(dir.path(), "zelto.zix"), "");
  EXPECT_EQ(names.Lookup(dir.path(), "zelto.zix"), "");
  // Two more readings, one per lookup: the first because the stamp changed, the second because a
  // stamp this new cannot prove a name missing.
  EXPECT_EQ(names.listings(), 3u);
}

TEST(FileSystem, TheStepOfADirectoryStamp) {
  const struct {
    const char* what;
    // The part below a millisecond decides: 123456789 leaves 456789 over and counts as fine, while
    // 120000000 leaves 0 and counts as coarse.
    std::int64_t stampNs;
    bool local;
    // Either 20 milliseconds or 2 seconds. A file system that is not local gets the long step even
    // when its stamp looks fine.
    std::int64_t stepNs;
  } cases[] = {
      {"a disk of this machine with fine stamps", 1700000000123456789LL, true, 20000000LL},
      {"whole seconds", 1700000000000000000LL, true, 2000000000LL},
      {"whole milliseconds (10 ms steps and coarser)", 1700000000120000000LL, true, 2000000000LL},
      {"a network share's clock", 1700000000123456789LL, false, 2000000000LL},
  };
  for (const auto& c : cases) EXPECT_EQ(StampStepNs(c.stampNs, c.local), c.stepNs) << c.what;
}

TEST(FileSystem, PatternMatching) {
  // The pattern has to cover the whole name, which is why "a.zlt.bak" fails "*.zlt". A star may
  // stand for nothing, as the last one in "*b*" does for "ab", but "?" needs exactly one
  // character.
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"song.zlt", "*.zlt", true},
      {"SONG.ZLT", "*.zlt", true},
      {"song.zl", "*.zlt", false},
      {"a.zlt.bak", "*.zlt", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"x", "*", true},
      {"", "*", true},
      {"ab", "*b*", true},
      {"*xa", "*a", true},  // a "*" in the name is no wildcard of the pattern
      {"a*b.zlt", "*.zlt", true},
      {"\xC3\x9C"
       "ber.zlt",
       "?ber.zlt", true},  // "?" is one character, Ü two bytes
      {"\xC3\x9C"
       "BER.ZLT",
       "\xC3\xBC"
       "*.zlt",
       true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(FileSystem, RenameRefusesAnExistingTargetAndReplaceOverwrites) {
  test::TempDir dir;
  dir.Write("a", "A");
  dir.Write("b", "B");
  LocalFileSystem fs;
  EXPECT_EQ(fs.Rename(dir / "a", dir / "b").code, kErrFileExists);
  // A refused rename must leave the target's content as it was.
  EXPECT_EQ(dir.Read("b"), "B");
  ASSERT_TRUE(fs.Replace(dir / "a", dir / "b").ok());
  EXPECT_EQ(dir.Read("b"), "A");
  // Replace moves the file rather than copying it, so the source name is gone.
  EXPECT_FALSE(dir.Exists("a"));
  ASSERT_TRUE(fs.Rename(dir / "b", dir / "c").ok());
  EXPECT_EQ(dir.Read("c"), "A");
}

TEST(FileSystem, DeleteCopyAndErrors) {
  test::TempDir dir;
  dir.Write("a", "data");
  LocalFileSystem fs;
  // The source is stored as "a", so copying finds its file without regard to case too.
  ASSERT_TRUE(fs.Copy(dir / "A", dir / "b").ok());
  EXPECT_EQ(dir.Read("b"), "data");
  ASSERT_TRUE(fs.Delete(dir / "a").ok());
  EXPECT_FALSE(dir.Exists("a"));
  // Deleting a file that is already gone is reported, not passed over as done.
  EXPECT_EQ(fs.Delete(dir / "a").code, kErrFileNotFound);
  EXPECT_EQ(fs.ReadFile(dir / "a").status.code, kErrFileNotFound);
  EXPECT_FALSE(fs.Copy(dir / "a", dir / "c").ok());
}

TEST(FileSystem, MakeDirectoryCreatesOnlyTheLastLevel) {
  test::TempDir dir;
  LocalFileSystem fs;
  EXPECT_FALSE(fs.MakeDirectory(dir / "x/y").ok());
  // A closing slash does not count as a further, empty level.
  EXPECT_TRUE(fs.MakeDirectory(dir / "x/").ok());
  EXPECT_TRUE(fs.MakeDirectory(dir / "x/y").ok());
}

TEST(FileSystem, FailedAtomicWriteLeavesTheOldFile) {
  test::TempDir dir;
  dir.Write("index", "old");
  LocalFileSystem fs;
  // A directory where the temporary file must go makes the write fail, also for root.
  ASSERT_TRUE(fs.MakeDirectory(dir / ".index.tmp").ok());
  // The temporary name is a dot, the file's name and ".tmp", so the directory made above blocks
  // it. The failure comes before the old file is touched.
  const Status s = fs.WriteFileAtomic(dir / "index", "new");
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(dir.Read("index"), "old");
}

TEST(FileSystem, ReplacingAFileKeepsItsPermissionsAndALinkStaysALink) {
  // Both ways of replacing a file: the atomic write and putting a scratch file in place.
  const struct {
    const char* what;
    bool scratch;
  } cases[] = {{"atomic write", false}, {"scratch file put in place", true}};
  for (const auto& c : cases) {
    // The link and its target lie in different folders, so a replacement made beside the link
    // would miss the real file.
    test::TempDir dir, elsewhere;
    elsewhere.Write("real.zlt", "old");
    // Neither this mode nor the 0604 below is what a new file usually gets (0644 under the common
    // umask 022), so a replacement that lost the old permissions would show.
    ASSERT_EQ(::chmod((elsewhere / "real.zlt").c_str(), 0640), 0);
    ASSERT_EQ(::symlink((elsewhere / "real.zlt").c_str(), (dir / "song.zlt").c_str()), 0);
    dir.Write("plain.zlt", "old");
    ASSERT_EQ(::chmod((dir / "plain.zlt").c_str(), 0604), 0);
    LocalFileSystem fs;
    // The first name has to be matched to song.zlt before its link can be followed; the second is
    // a plain file.
    for (const char* name : {"SONG.ZLT", "plain.zlt"}) {
      if (c.scratch) {
        // Written anew for each name, because Replace uses the scratch file up.
        dir.Write("zelto.tmp", "new");
        ASSERT_TRUE(fs.Replace(dir / "zelto.tmp", dir / name).ok()) << c.what;
      } else {
        ASSERT_TRUE(fs.WriteFileAtomic(dir / name, "new").ok()) << c.what;
      }
    }
    struct stat st;
    // lstat looks at the link itself; the stat calls below follow it to the file.
    ASSERT_EQ(::lstat((dir / "song.zlt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.what << ": the link was replaced by a file";
    EXPECT_EQ(elsewhere.Read("real.zlt"), "new") << c.what;
    ASSERT_EQ(::stat((elsewhere / "real.zlt").c_str(), &st), 0);
    // The mask drops the file type and keeps the permission and special bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u) << c.what;
    ASSERT_EQ(::stat((dir / "plain.zlt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u) << c.what;
    EXPECT_EQ(dir.Read("plain.zlt"), "new") << c.what;
    EXPECT_FALSE(dir.Exists("zelto.tmp")) << c.what;
  }
}

TEST(FileSystem, ALinkToAnotherDiskHasItsTargetReplaced) {
  // The scratch file lies in the link's folder; its content must still reach the other disk.
  test::TempDir dir;
  // The process number keeps test runs at the same time out of each other's folder.
  const std::string other = "/dev/shm/zelto-test-" + std::to_string(::getpid());
  struct stat here, there;
  // A rename cannot cross file systems, so the test means something only when the two device
  // numbers differ. Both stat calls come before the comparison because they fill in those numbers.
  if (::mkdir(other.c_str(), 0700) != 0 || ::stat(dir.path().c_str(), &here) != 0 ||
      ::stat(other.c_str(), &there) != 0 || here.st_dev == there.st_dev) {
    ::rmdir(other.c_str());
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  { std::ofstream(other + "/real.zlt") << "old"; }
  ASSERT_EQ(::chmod((other + "/real.zlt").c_str(), 0640), 0);
  ASSERT_EQ(::symlink((other + "/real.zlt").c_str(), (dir / "song.zlt").c_str()), 0);
  dir.Write("zelto.tmp", "new");
  LocalFileSystem fs;
  const Status s = fs.Replace(dir / "zelto.tmp", dir / "song.zlt");
  // The content and mode are read into locals and the folder removed before the first assertion on
  // the result, since a failed ASSERT returns at once and would leave the folder in /dev/shm.
  std::ifstream in(other + "/real.zlt");
  const std::string content(std::istreambuf_iterator<char>(in), {});
  // Zeroed, so that if the stat below fails the mode check fails too instead of reading leftover
  // bytes.
  struct stat st {};
  ::stat((other + "/real.zlt").c_str(), &st);
  std::filesystem::remove_all(other);
  ASSERT_TRUE(s.ok()) << s.message;
  EXPECT_EQ(content, "new");
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_FALSE(dir.Exists("zelto.tmp"));
  // The target has been removed by now, but lstat does not follow the link and still succeeds.
  ASSERT_EQ(::lstat((dir / "song.zlt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(FileSystem, AReadFailureIsToldFromAnOpeningFailure) {
  test::TempDir dir;
  LocalFileSystem fs;
  ASSERT_TRUE(fs.MakeDirectory(dir / "folder.zlt").ok());
  const struct {
    const char* what;
    std::string path;
    // A missing file and a missing folder share one code. A directory in place of a file, and a
    // read that fails once the file is open, have codes of their own.
    int code;
  } cases[] = {
      {"missing file", dir / "missing.zlt", kErrFileNotFound},
      {"missing directory", dir / "missing/x.zlt", kErrFileNotFound},
      {"a directory", dir / "folder.zlt", kErrPathFileAccess},
      // Opens, then its first read fails: the address 0 of this process is not mapped.
      {"read error after opening", "/proc/self/mem", kErrDeviceIo},
  };
  for (const auto& c : cases) EXPECT_EQ(fs.ReadFile(c.path).status.code, c.code) << c.what;
}

TEST(FileSystem, StampChangesWhenTheFileChanges) {
  test::TempDir dir;
  LocalFileSystem fs;
  // A missing file is told by the size -1, which no real file can have.
  EXPECT_EQ(fs.StampOf(dir / "f").value.size, -1);
  dir.Write("f", "abc");
  const auto first = fs.StampOf(dir / "f").value;
  EXPECT_EQ(first.size, 3);
  // The length goes from 3 to 4, so the stamps differ even if both writes fall within the same
  // tick of the clock.
  ASSERT_TRUE(fs.WriteFileAtomic(dir / "f", "abcd").ok());
  EXPECT_NE(fs.StampOf(dir / "f").value, first);
}

// The directory part keeps its closing slash, so joining the two parts gives the path back:
// "/a/b/" and "c.zlt". Without a slash the directory is empty; with one at the end the name is.
TEST(FileSystem, PathParts) {
  EXPECT_EQ(DirectoryOf("/a/b/c.zlt"), "/a/b/");
  EXPECT_EQ(FileNameOf("/a/b/c.zlt"), "c.zlt");
  EXPECT_EQ(DirectoryOf("c.zlt"), "");
  EXPECT_EQ(FileNameOf("/a/b/"), "");
}

}  // namespace
}  // namespace zelto
