// Writers stopped in the middle of their writes, over and over, as a crash or a power cut
// would stop them: every file keeps a whole content and no temporary files pile up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/file_system.h"
#include "tests/support/child_progress.h"
#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

using test::AwaitProgress;

// An index, a settings store and a song: the three kinds of file the program replaces.
constexpr std::array<const char*, 3> kTargets = {"zelto.zix", "HKEY_CURRENT_USER.reg", "song.zlt"};

// What writer `w` writes into target `t` at its write number `n`: a first line naming all
// three, then filler long enough that a stop often lands inside the write.
std::string Content(int t, int w, int n) {
  std::string s = std::to_string(t) + " " + std::to_string(w) + " " + std::to_string(n) + "\n";
  s.append(static_cast<std::size_t>(40000 + (n % 7) * 3000), static_cast<char>('a' + (t + w + n) % 26));
  return s;
}

// True when `bytes` is one of the contents that some writer gives target `t`, whole.
bool IsWhole(const std::string& bytes, int t) {
  int tt = -1, w = -1, n = -1;
  if (std::sscanf(bytes.c_str(), "%d %d %d", &tt, &w, &n) != 3) return false;
  return tt == t && bytes == Content(t, w, n);
}

// Writes every target again and again, and one byte to `progress` after each round.
[[noreturn]] void WriteForever(const std::string& dir, int writer, int progress) {
  LocalFileSystem fs;
  for (int n = 1;; ++n) {
    for (int t = 0; t < static_cast<int>(kTargets.size()); ++t)
      if (!fs.WriteFileAtomic(dir + kTargets[static_cast<std::size_t>(t)], Content(t, writer, n)).ok())
        ::_exit(2);
    if (::write(progress, "x", 1) != 1) ::_exit(3);
  }
}

std::vector<std::string> Entries(const test::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
  return names;
}

TEST(AtomicWrite, WritersKilledMidWriteLeaveWholeFilesAndAtMostOneTemporaryPerTarget) {
  test::TempDir dir;
  for (int t = 0; t < static_cast<int>(kTargets.size()); ++t)
    dir.Write(kTargets[static_cast<std::size_t>(t)], Content(t, 9, 0));

  constexpr int kRounds = 150;
  for (int round = 0; round < kRounds; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // Two writers of the same files at once, as two running copies of the program would be.
    std::array<pid_t, 2> writers{};
    for (int w = 0; w < 2; ++w) {
      writers[static_cast<std::size_t>(w)] = ::fork();
      ASSERT_GE(writers[static_cast<std::size_t>(w)], 0);
      if (writers[static_cast<std::size_t>(w)] == 0) {
        ::close(pipeFds[0]);
        WriteForever(dir.path(), w, pipeFds[1]);
      }
    }
    ::close(pipeFds[1]);
    // Stopped after a varying amount of progress, wherever each writer then stands.
    const ssize_t want = 1 + round % 3;
    const ssize_t got = AwaitProgress(pipeFds[0], want);
    for (pid_t pid : writers) ::kill(pid, SIGKILL);
    for (pid_t pid : writers) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFSIGNALED(status)) << "round " << round << ": a writer failed on its own";
    }
    ::close(pipeFds[0]);
    ASSERT_EQ(got, want) << "round " << round;

    const std::vector<std::string> names = Entries(dir);
    for (int t = 0; t < static_cast<int>(kTargets.size()); ++t) {
      const std::string target = kTargets[static_cast<std::size_t>(t)];
      ASSERT_TRUE(IsWhole(dir.Read(target), t)) << "round " << round << ": " << target << " is not whole";
      int temporaries = 0;
      for (const std::string& name : names)
        if (name != target && name.find(target) != std::string::npos) ++temporaries;
      ASSERT_LE(temporaries, 1) << "round " << round << ": temporary files of " << target << " pile up";
    }
    ASSERT_LE(names.size(), 2 * kTargets.size()) << "round " << round;
  }

  // The next write of each target takes its leftover over; none is ever listed.
  LocalFileSystem fs;
  auto listed = fs.List(dir.path(), "*");
  ASSERT_TRUE(listed.ok());
  EXPECT_EQ(listed.value.size(), kTargets.size());
  for (int t = 0; t < static_cast<int>(kTargets.size()); ++t)
    ASSERT_TRUE(fs.WriteFileAtomic(dir / kTargets[static_cast<std::size_t>(t)], Content(t, 8, 1)).ok());
  EXPECT_EQ(Entries(dir).size(), kTargets.size());
}

TEST(AtomicWrite, ALeftoverTemporaryIsNeverListedOrReadAndTheNextWriteRemovesIt) {
  test::TempDir dir;
  dir.Write("zelto.zix", "old");
  dir.Write(".zelto.zix.tmp", "[Songs]\r\nhalf");  // what a writer that died left behind
  LocalFileSystem fs;
  EXPECT_EQ(fs.List(dir.path(), "*").value, std::vector<std::string>{"zelto.zix"});
  EXPECT_EQ(fs.ReadFile(dir / "ZELTO.ZIX").value, "old");
  ASSERT_TRUE(fs.WriteFileAtomic(dir / "zelto.zix", "new").ok());
  EXPECT_EQ(dir.Read("zelto.zix"), "new");
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"zelto.zix"});
}

TEST(AtomicWrite, ALiveWritersTemporaryIsWaitedForNotRemoved) {
  test::TempDir dir;
  dir.Write("f", "old");
  // This test plays a writer of another process that holds its temporary file.
  const std::string temp = dir / ".f.tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  LocalFileSystem fs;
  Status second;
  std::thread other([&] { second = fs.WriteFileAtomic(dir / "f", "second"); });
  ASSERT_EQ(::write(fd, "first", 5), 5);
  // The held file is still there to be put in place, whenever the other writer began.
  EXPECT_EQ(::rename(temp.c_str(), (dir / "f").c_str()), 0);
  ::close(fd);
  other.join();
  EXPECT_TRUE(second.ok()) << second.message;
  EXPECT_EQ(dir.Read("f"), "second");
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"f"});
}

}  // namespace
}  // namespace zelto
