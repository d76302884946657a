#pragma once
// The options dialog's world for a test: settings loaded as on a first run from a temporary
// registry that records its writes, the database directory "Karaoke" in a temporary folder,
// the real INI engine over a file layer that fails on demand, message boxes, choosers and the
// song chooser answered or recorded by doubles. Config and the song list are restored after.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/options_ok.h"
#include "platform/profile/ini_profile.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "tests/options/recording_chooser.h"
#include "tests/options/recording_registry.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_dir.h"

namespace zelto::test {

inline constexpr const char* kChiave = "Software\\Orvanta\\Zelto Player\\";

class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest() : registry(fs, dir / "registry") {
    savedConfig_ = Config;
    savedSongs_ = gSongs;
    savedCount_ = gSongCount;
    CaricaConfig(registry, fs, 15360, dir.path(), '.');
    gSongs.assign(1, SongEntry{});
    gSongCount = 0;
  }
  ~OptionsTest() override {
    Config = savedConfig_;
    gSongs = savedSongs_;
    gSongCount = savedCount_;
  }

  // The database directory of a first run.
  std::string Database() const { return dir / "Karaoke/"; }

  // A song pair in `directory` with a title in its header.
  static void WriteSong(const std::string& directory, const std::string& name, const std::string& title) {
    TempWrite(directory + name + ".zlt", "Sorvalindo1.0 test\r\n*TI" + title + "\r\n0001001Hello\r\n");
    TempWrite(directory + name + ".mid", "MThd");
  }
  static void TempWrite(const std::string& path, const std::string& bytes) {
    LocalFileSystem real;
    ASSERT_TRUE(real.WriteFile(path, bytes));
  }
  static std::string ReadAll(const std::string& path) {
    LocalFileSystem real;
    return real.ReadFile(path).value;
  }

  // The twelve writes of OK with these texts, as the registry records them.
  static std::vector<WrittenValue> Expected(const std::vector<std::string>& texts) {
    const char* names[][2] = {{"Colori", "Testo"},    {"Colori", "Ombreggiatura"},  {"Colori", "Selezione"},
                              {"Colori", "Sfondo"},   {"Font", "AutoFont"},         {"Font", "Nome"},
                              {"Font", "Dimensione"}, {"Font", "Grassetto"},        {"Opzioni", "Ombra"},
                              {"Opzioni", "OpenDir"}, {"Opzioni", "Compensazione"}, {"Opzioni", "Autoplay"}};
    std::vector<WrittenValue> out;
    for (std::size_t i = 0; i < texts.size(); ++i)
      out.push_back({std::string(kChiave) + names[i][0], names[i][1], texts[i]});
    return out;
  }

  TempDir dir;
  FaultyFileSystem fs;
  RecordingRegistry registry;
  IniProfile profile{fs};
  ScriptedUi ui;
  ScriptedDialogs dialogs;
  RecordingChooser chooser;
  OptionsServices services{ui, fs, registry, profile, &chooser, '.'};

 private:
  ConfigRec savedConfig_;
  std::vector<SongEntry> savedSongs_;
  std::int16_t savedCount_ = 0;
};

}  // namespace zelto::test
