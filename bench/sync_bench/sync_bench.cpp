// Plays the demo song and a dense generated song (a syllable every 100 ms, pages of four lines)
// on the silent real-time clock with the real main window offscreen, and reports for every
// event the notifications fired how late its drawing was finished after the position at which
// the event fell due: when the handler had drawn it into the words area, and when the area had
// been painted. Also the CPU time per minute of music and the peak memory.
// It brings its own settings and library (bench/support/bench_user.h), so it runs the same for
// any user; "--short" plays only 6 s of the generated song.
#include <sys/resource.h>
#include <QApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/bench_user.h"
#include "bench/support/quiet_qt_ui.h"
#include "platform/fs/file_system.h"
#include "platform/registry/file_registry.h"
#include "platform/sequencer/mmcontrol.h"
#include "platform/winapi/gui/qt_window_functions.h"
#include "player/gui/karaoke_window.h"
#include "player/gui/words_view.h"
#include "store/settings.h"
#include "store/timeline.h"
#include "tests/support/smf_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Four-line pages of six syllables a line, one syllable every 100 ms, over `seconds` of music.
void WriteDenseSong(const std::string& base, int seconds) {
  std::ofstream zlt(base + ".zlt", std::ios::binary);
  zlt << "Sorvalindo1.0\r\n*TIDense\r\n";
  const char* syllables[] = {"la ", "li ", "lo ", "lu ", "le ", "ly "};
  char line[64];
  int tenth = 10;
  while (tenth + 25 < seconds * 10) {
    std::string page;
    for (int l = 0; l < 4; ++l) {
      if (l > 0) page += "$E";
      for (const char* s : syllables) page += s;
    }
    std::snprintf(line, sizeof line, "%05d01", tenth);
    zlt << line << page << "\r\n";
    int count = 0;
    for (int l = 0; l < 4; ++l) {
      for (int s = 0; s < 6; ++s) {
        count += 3;
        std::snprintf(line, sizeof line, "%05d02%d", ++tenth, count - 1);  // without the blank
        zlt << line << "\r\n";
      }
      count += 2;  // the line break
    }
    ++tenth;
  }
  zelto::test::SmfTrackWriter t;
  t.Tempo(500000);
  for (int beat = 0; beat < seconds * 2; ++beat) {
    t.At(static_cast<std::uint64_t>(beat) * 480).NoteOn(0, 60 + beat % 12, 90);
    t.At(static_cast<std::uint64_t>(beat) * 480 + 400).NoteOff(0, 60 + beat % 12);
  }
  t.At(static_cast<std::uint64_t>(seconds) * 960).End();
  std::ofstream(base + ".mid", std::ios::binary) << zelto::test::SmfBytes(0, 480, {t});
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

struct Figures {
  std::vector<double> drawn;    // handler done, ms after due
  std::vector<double> painted;  // area painted, ms after due
  double musicSeconds = 0;
  double cpuSeconds = 0;
  int boxes = 0;  // message boxes that came up, which nobody should have had to answer
};

// Plays `base` to its end through the window and measures every fired event.
Figures Play(const std::string& base, const std::string& configDir) {
  zelto::LocalFileSystem fs;
  zelto::FileRegistry registry(fs, configDir);
  zelto::bench::QuietQtUi ui;
  zelto::MMControl sequencer(fs, zelto::MakeSilentBackend());
  zelto::QtWindowFunctions windows;
  zelto::frmKaraoke window({ui, fs, registry, sequencer, windows, configDir});
  window.Form_Load(base + ".zlt");

  Figures f;
  Clock::time_point zero;          // the moment the music's position was 0
  std::vector<double> pendingDue;  // events drawn but not yet painted
  window.onEventoMostrato = [&](int i) {
    const zelto::Evento& e = zelto::Eventi[static_cast<std::size_t>(i)];
    const double due = static_cast<double>(e.Tempo - zelto::Config.Compensazione) * 100.0;
    const double now = Millis(Clock::now() - zero);
    f.drawn.push_back(now - due);
    pendingDue.push_back(due);
  };
  window.Parole->onPainted = [&] {
    const double now = Millis(Clock::now() - zero);
    for (double due : pendingDue) f.painted.push_back(now - due);
    pendingDue.clear();
  };

  QEventLoop loop;
  QObject::connect(&sequencer, &zelto::MMControl::Done, &loop, [&](int code) {
    if (code == zelto::kMciNotifySuccessful) loop.quit();
  });
  const double cpu0 = CpuSeconds();
  window.mnuSoundPlay_Click();
  zero = Clock::now() - std::chrono::milliseconds(sequencer.Position());
  loop.exec();
  f.cpuSeconds = CpuSeconds() - cpu0;
  f.musicSeconds = Millis(Clock::now() - zero) / 1000.0;
  window.onEventoMostrato = nullptr;
  window.Parole->onPainted = nullptr;
  f.boxes = ui.shown;
  return f;
}

void Report(const char* name, const Figures& f) {
  std::printf("%s: %.1f s of music, %zu events fired\n", name, f.musicSeconds, f.drawn.size());
  std::printf("  drawn into the words area: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
              Percentile(f.drawn, 0.5), Percentile(f.drawn, 0.99),
              f.drawn.empty() ? 0 : *std::max_element(f.drawn.begin(), f.drawn.end()));
  std::printf("  painted on screen:         median %.2f ms, p99 %.2f ms, max %.2f ms\n",
              Percentile(f.painted, 0.5), Percentile(f.painted, 0.99),
              f.painted.empty() ? 0 : *std::max_element(f.painted.begin(), f.painted.end()));
  const double perMinute = f.cpuSeconds * 60.0 / f.musicSeconds;
  std::printf("  CPU: %.2f s per minute of music (%.1f %% of one core)\n", perMinute,
              perMinute / 60.0 * 100.0);
}

}  // namespace

// Whether the run worked: events fired, and no box came up.
bool Worked(const char* name, const Figures& f) {
  if (f.drawn.empty()) std::fprintf(stderr, "%s: no event was drawn\n", name);
  return !f.drawn.empty() && f.boxes == 0;
}

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const bool shortForm = zelto::bench::ShortForm(argc, argv);
  const zelto::bench::BenchUser user("sync-bench");
  const std::string dense = user.Library() + "dense";
  WriteDenseSong(dense, shortForm ? 6 : 40);
  user.AddToIndex("dense");

  bool worked = true;
  if (!shortForm) {
    const Figures demo = Play(std::string(ZELTO_SOURCE_DIR) + "/assets/demo/OhSusanna", user.ConfigDir());
    Report("demo song", demo);
    worked = Worked("demo song", demo);
  }
  const char* denseName = "dense song (a syllable every 100 ms, 4-line pages)";
  const Figures generated = Play(dense, user.ConfigDir());
  Report(denseName, generated);
  worked = Worked(denseName, generated) && worked;
  std::printf("peak memory: %.1f MB\n", static_cast<double>(PeakKilobytes()) / 1024.0);
  return worked ? 0 : 1;
}
