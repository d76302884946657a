#pragma once
// The main window on the silent sequencer with a manual clock, its settings in a temporary
// registry and its messages answered by a ScriptedUi; helpers that read the words on screen
// from the words area's record of what it drew.

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fs/file_system.h"
#include "platform/profile/ini_profile.h"
#include "platform/registry/file_registry.h"
#include "platform/sequencer/mmcontrol.h"
#include "platform/winapi/gui/qt_window_functions.h"
#include "player/calibration.h"
#include "player/gui/karaoke_window.h"
#include "player/gui/words_view.h"
#include "store/monotonic_clock.h"
#include "store/settings.h"
#include "tests/support/recording_shell.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/smf_writer.h"
#include "tests/support/temp_dir.h"

namespace zelto::test {

// What the words area shows: the page (lines joined by CR LF) and how many of its characters
// are coloured, each line break counting 2.
struct Screen {
  std::string page;
  int coloured = 0;
  bool operator==(const Screen&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Screen& s) {
  return os << "{\"" << s.page << "\", " << s.coloured << "}";
}

// A MIDI file of one note lasting `millis` (at 120 beats a minute, 480 ticks a beat).
inline std::string OneNoteMidi(int millis) {
  SmfTrackWriter t;
  t.Tempo(500000).NoteOn(0, 60, 100).At(static_cast<std::uint64_t>(millis) * 480 / 500).NoteOff(0, 60).End();
  return SmfBytes(0, 480, {t});
}

// A clock that moves `step` seconds at every reading, so that a wait on it ends by itself; a
// test that drives the time sets `step` to 0 and moves `now`.
struct SteppingClock : MonotonicClock {
  mutable double now = 1000;
  double step = 0.25;
  double Seconds() const override {
    now += step;
    return now;
  }
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : registry(fs, dir.path() + "registry"), profile(fs) {
    // The default database holds an empty index, so the start-up's loading of it is silent.
    std::filesystem::create_directory(dir.path() + kCartellaKaraoke);
    dir.Write(std::string(kCartellaKaraoke) + "/zelto.zix", "[Songs]\r\n");
    // The calibration offer of a first start is declined unless a test answers it itself.
    ui.intercept = [this](const ShownMessage& m, int& answer) {
      if (m.text != kMsgCalibratura || !declineCalibration) return false;
      answer = vbCancel;
      return true;
    };
  }

  void SetUp() override { Make(); }

  void Make() {
    window.reset();
    sequencer = std::make_unique<MMControl>(fs, MakeSilentBackend(clock));
    KaraokeServices services{ui, fs, *reg, *sequencer, windows, dir.path()};
    services.profile = &profile;
    services.clock = &wallClock;
    services.shell = &shell;
    services.programPath = "/opt/zelto/bin/zelto-player";
    services.winIniPath = dir / "win.ini";
    services.helpHost = "file:///opt/zelto/share/zelto-player/help";
    window = std::make_unique<frmKaraoke>(services);
  }

  // Writes base.zlt (CR LF line ends) and, unless `midi` is null, base.mid.
  std::string WriteSong(const std::string& base, const std::vector<std::string>& lines,
                        const std::string* midi) const {
    std::string zlt;
    for (const std::string& line : lines) zlt += line + "\r\n";
    dir.Write(base + ".zlt", zlt);
    if (midi != nullptr) dir.Write(base + ".mid", *midi);
    return dir / base;
  }

  // One status notification, as many times as asked.
  void Notify(int times = 1) {
    for (int i = 0; i < times; ++i) window->MMControl1_StatusUpdate();
  }

  Screen OnScreen() const {
    const auto& drawn = window->Parole->Drawn();
    std::vector<const WordsView::DrawnText*> lines;
    for (const auto& d : drawn) {
      if (d.colour == Config.Testo) lines.push_back(&d);
    }
    Screen s;
    std::vector<int> starts;
    for (const auto* l : lines) {
      if (!s.page.empty() || !starts.empty()) s.page += "\r\n";
      starts.push_back(static_cast<int>(s.page.size()));
      s.page += l->text;
    }
    for (const auto& d : drawn) {
      if (d.colour != Config.Selezione) continue;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]->y == d.y)
          s.coloured = std::max(s.coloured, starts[i] + static_cast<int>(d.text.size()));
      }
    }
    return s;
  }

  TempDir dir;
  LocalFileSystem fs;
  FileRegistry registry;
  // The registry the window is given (a test may put a recording one in front of `registry`).
  Registry* reg = &registry;
  IniProfile profile;
  ScriptedUi ui;
  bool declineCalibration = true;
  RecordingShell shell;
  SteppingClock wallClock;
  ManualClock clock;
  std::unique_ptr<MMControl> sequencer;
  QtWindowFunctions windows;
  std::unique_ptr<frmKaraoke> window;
};

}  // namespace zelto::test
