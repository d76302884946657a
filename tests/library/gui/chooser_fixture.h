#pragma once
// The chooser over a song list set by the test, its messages answered by a ScriptedUi and its
// file chooser by a scripted backend, loaded hidden through its owner as the start-up does.

#include <QAction>
#include <QCoreApplication>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "library/gui/select_song_window.h"
#include "library/gui/song_chooser_host.h"
#include "library/gui/song_list_box.h"
#include "platform/dialogs/common_dialog.h"
#include "platform/fs/file_system.h"
#include "platform/profile/ini_profile.h"
#include "platform/winapi/gui/qt_window_functions.h"
#include "store/song_index.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_ui.h"

namespace zelto::test {

// Records the index commands the chooser runs.
class RecordingIndexCommands : public IndexCommands {
 public:
  std::vector<std::string> calls;
  void RileggiDB() override { calls.push_back("RileggiDB"); }
  void SincronizzaDB() override { calls.push_back("SincronizzaDB"); }
};

class ChooserTest : public ::testing::Test {
 protected:
  ChooserTest() { SetSongs({}); }
  ~ChooserTest() override { SetSongs({}); }

  // gSongs becomes `songs` (1 to n).
  static void SetSongs(const std::vector<SongEntry>& songs) {
    gSongs.assign(1, SongEntry{});
    gSongs.insert(gSongs.end(), songs.begin(), songs.end());
    gSongCount = static_cast<std::int16_t>(songs.size());
  }

  // Loads the chooser hidden, as the start-up does, and answers it.
  frmSelectSong& Load() {
    host.Carica();
    return *host.Window();
  }

  // The texts of the list's items, in list order, as UTF-8.
  static std::vector<std::string> Items(const frmSelectSong& w) {
    std::vector<std::string> texts;
    for (int i = 0; i < w.lstBrani->ListCount(); ++i) texts.push_back(w.lstBrani->List(i).toStdString());
    return texts;
  }

  // The song index of the selected item, or -1.
  static int Selected(const frmSelectSong& w) {
    const int i = w.lstBrani->ListIndex();
    return i < 0 ? -1 : w.lstBrani->ItemData(i);
  }

  ScriptedUi ui;
  LocalFileSystem fs;
  ScriptedDialogs dialogs;
  IniProfile profile{fs};
  QtWindowFunctions windows;
  RecordingIndexCommands commands;
  SongChooserHost host{SelectSongServices{ui, fs, profile, dialogs, windows, &commands}};
};

}  // namespace zelto::test
