// The song-header rewrite and the index writes stopped in the middle, over and over, as a crash
// or a power cut would stop the program: the song and the index stay whole, and the database
// folder holds no more than one scratch file of each.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/file_system.h"
#include "platform/profile/ini_profile.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "store/zlt_header.h"
#include "tests/support/child_progress.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

using test::AwaitProgress;

// The song file and its index entry after the rewrite number `n` (0: as first written). The
// title is long, so that a stop often lands inside a write.
std::string Title(int n) { return "t" + std::to_string(n) + std::string(20000 + (n % 5) * 1000, 'x'); }
std::string Song(int n) { return "Sorvalindo1.0\r\n*TI" + Title(n) + "\r\n*AUa\r\n*AL?\r\n0000001a\r\n"; }
std::string Index(int n) { return "[Songs]\r\nsong=" + Title(n) + "|a|?\r\n"; }

// The rewrite number that `bytes` is the whole of, or -1; the number follows `mark`.
int WholeOf(const std::string& bytes, const std::string& mark, std::string (*content)(int)) {
  const std::size_t at = bytes.find(mark);
  int n = -1;
  if (at == std::string::npos || std::sscanf(bytes.c_str() + at + mark.size(), "%d", &n) != 1) return -1;
  return bytes == content(n) ? n : -1;
}

[[noreturn]] void RewriteForever(int progress) {
  LocalFileSystem fs;
  IniProfile profile(fs);
  test::ScriptedUi ui;
  for (int n = 1;; ++n) {
    if (!ScriviIntestazione(fs, ui, "song", Title(n), "a", "?").ok()) ::_exit(2);
    if (!ScriviBrano(profile, "song", Title(n), "a", "?").ok()) ::_exit(3);
    if (::write(progress, "x", 1) != 1) ::_exit(4);
  }
}

TEST(WritersKilled, SongAndIndexStayWholeAndScratchFilesDoNotPileUp) {
  test::TempDir dir;
  const ConfigRec saved = Config;
  Config.OpenDir = dir.path();
  dir.Write("song.zlt", Song(0));
  dir.Write("zelto.zix", Index(0));

  for (int round = 0; round < 100; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ::close(pipeFds[0]);
      RewriteForever(pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Stopped after a varying number of whole rewrites, wherever the next one then stands.
    const ssize_t want = 1 + round % 3;
    const ssize_t got = AwaitProgress(pipeFds[0], want);
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer failed on its own";
    ASSERT_EQ(got, want) << "round " << round;

    ASSERT_GE(WholeOf(dir.Read("song.zlt"), "*TIt", Song), 0)
        << "round " << round << ": the song is not whole";
    ASSERT_GE(WholeOf(dir.Read("zelto.zix"), "song=t", Index), 0)
        << "round " << round << ": the index is not whole";
    std::vector<std::string> others;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = e.path().filename();
      if (name != "song.zlt" && name != "zelto.zix") others.push_back(name);
    }
    for (const std::string& name : others)
      ASSERT_TRUE(name == "zelto.tmp" || name == ".zelto.zix.tmp") << "round " << round << ": " << name;
  }
  Config = saved;
}

}  // namespace
}  // namespace zelto
