#pragma once
// A database directory and a directory to add songs from, each a fresh temporary directory;
// the real INI engine over a file layer that fails on demand; message boxes and the file
// chooser answered by script.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialogs/common_dialog.h"
#include "platform/profile/ini_profile.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_dir.h"

namespace zelto::test {

class LibraryTest : public ::testing::Test {
 protected:
  LibraryTest() : cwd_(std::filesystem::current_path()) {
    saved_ = Config;
    Config.OpenDir = db.path();
    gSongs.assign(1, SongEntry{});
    gSongCount = 0;
  }
  // A completed chooser moves the process's current directory; it goes back for the next test.
  ~LibraryTest() override {
    Config = saved_;
    std::error_code ec;
    std::filesystem::current_path(cwd_, ec);
  }

  // A song file with these header lines (each without its line end) and two events.
  static std::string SongBytes(const std::vector<std::string>& header) {
    std::string bytes = "Sorvalindo1.0 test\r\n";
    for (const std::string& line : header) bytes += line + "\r\n";
    return bytes + "0001001Hello $Eworld\r\n00012026\r\n";
  }
  // Writes name.zlt (and name.mid unless told not to) into `where`.
  static void WriteSong(const TempDir& where, const std::string& name, const std::vector<std::string>& header,
                        bool midi = true) {
    where.Write(name + ".zlt", SongBytes(header));
    if (midi) where.Write(name + ".mid", "MThd" + name);
  }
  // A song in the database, in its files, the index and the song list.
  void StoreSong(const std::string& name, const std::string& title, const std::string& author,
                 const std::string& album) {
    WriteSong(db, name, {"*TI" + title, "*AU" + author, "*AL" + album});
    ASSERT_TRUE(ScriviBrano(profile, name, title, author, album).ok());
  }
  void Load() { CaricaIndice(services); }

  std::string Index() const { return db.Read("zelto.zix"); }
  std::string Entry(const std::string& name) {
    return LeggiChiaveIndice(profile, kSezioneBrani, name, "#missing#");
  }
  bool AlbumKey(const std::string& album) {
    return !LeggiChiaveIndice(profile, kSezioneAlbum, album, "").empty();
  }
  // The album line of a song file in the database ("" when it has none).
  std::string AlbumLine(const std::string& name) const {
    const std::string bytes = db.Read(name + ".zlt");
    const std::size_t at = bytes.find("\r\n*AL");
    if (at == std::string::npos) return "";
    return bytes.substr(at + 2, bytes.find("\r\n", at + 2) - at - 2);
  }
  // Queues the file chooser's next answer: a path, or a failure.
  void Answer(const std::string& path) { dialogs.fileAnswers.push_back(ScriptedDialogs::File(path)); }
  void AnswerFailure(int code) { dialogs.fileAnswers.push_back(ScriptedDialogs::Failure(code)); }
  std::vector<CommonDialogProperties> Choosers() const { return dialogs.Shown(ShownChooser::kFile); }

  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (const auto& m : ui.shown) out.push_back(m.title);
    return out;
  }

  TempDir db;
  TempDir source;
  FaultyFileSystem fs;
  IniProfile profile{fs};
  ScriptedUi ui;
  IndexServices services{fs, profile, ui};
  ScriptedDialogs dialogs;
  CMDialog dialog{dialogs, fs};

 private:
  std::filesystem::path cwd_;
  ConfigRec saved_;
};

}  // namespace zelto::test
