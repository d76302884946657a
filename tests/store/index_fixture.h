#pragma once
// A database directory of its own for each index test: Config.OpenDir points at a fresh
// temporary directory, with the real INI engine over a file layer that fails on demand and
// message boxes answered by script.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/profile/ini_profile.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_dir.h"

namespace zelto::test {

class IndexTest : public ::testing::Test {
 protected:
  IndexTest() {
    saved_ = Config;
    Config.OpenDir = dir.path();
    gSongs.assign(1, SongEntry{});
    gSongCount = 0;
  }
  ~IndexTest() override { Config = saved_; }

  // A song file with the given header lines (each without its line end) and two events.
  void WriteSong(const std::string& name, const std::vector<std::string>& header) const {
    std::string bytes = "Sorvalindo1.0 test\r\n";
    for (const std::string& line : header) bytes += line + "\r\n";
    bytes += "0001001Hello $Eworld\r\n00012026\r\n";
    dir.Write(name + ".zlt", bytes);
  }
  void WriteIndex(const std::string& bytes) const { dir.Write("zelto.zix", bytes); }
  std::string Index() const { return dir.Read("zelto.zix"); }

  // The song list as entries 1 to gSongCount, after checking that it has that many.
  std::vector<SongEntry> Songs() const {
    EXPECT_EQ(gSongs.size(), static_cast<std::size_t>(gSongCount) + 1);
    EXPECT_EQ(gSongs.at(0), SongEntry{});
    return {gSongs.begin() + 1, gSongs.end()};
  }

  TempDir dir;
  FaultyFileSystem fs;
  IniProfile profile{fs};
  ScriptedUi ui;
  IndexServices services{fs, profile, ui};

 private:
  ConfigRec saved_;
};

}  // namespace zelto::test
