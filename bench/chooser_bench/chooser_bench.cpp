// The song chooser at library scale: 30,000 songs with Windows-1252 titles, authors and
// albums, and the time of the load that fills the list, of a refill in each sort order (with
// the window hidden, and shown with its layout and paint done), of selecting the last item,
// and of typing to move in the list (each the slowest of five runs, the load excepted). Prints
// the figures with their targets and the peak memory. Runs offscreen unless QT_QPA_PLATFORM says otherwise.
// "--short": 300 songs.
#include <sys/resource.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "library/gui/select_song_window.h"
#include "library/gui/song_chooser_host.h"
#include "library/gui/song_list_box.h"
#include "platform/profile/ini_profile.h"
#include "platform/winapi/gui/qt_window_functions.h"
#include "store/song_index.h"

namespace zelto {
namespace {

using bench::PeakKb;
using bench::QuietUi;
using bench::Time;

constexpr int kFullSongs = 30000;
constexpr int kShortSongs = 300;

class NoDialogs : public DialogBackend {
 public:
  Result<std::string> ChooseFile(const CommonDialogProperties&) override {
    return Result<std::string>::Fail(kErrDialogCancel, "Cancelled");
  }
  Result<std::int32_t> ChooseColour(const CommonDialogProperties&) override {
    return Result<std::int32_t>::Fail(kErrDialogCancel, "Cancelled");
  }
};

// The slowest of a few runs: the figure a user could meet on a busy machine.
constexpr int kRuns = 5;
template <class F>
double Slowest(F&& f) {
  double worst = 0;
  for (int i = 0; i < kRuns; ++i) worst = std::max(worst, Time(f));
  return worst;
}

const std::vector<std::string> kWords = {"Amore", "Canci\xF3n", "Caf\xE9",     "F\xFCr",    "Elise",
                                         "Notte", "Sole",       "Cuore",       "M\xE4gde",  "Gar\xE7on",
                                         "Vita",  "Stelle",     "Rock & Roll", "\xC9t\xE9", "Blue",
                                         "Night", "love",       "Se\xF1orita", "Ragazza",   "<Intro>"};

std::string Words(std::mt19937& rng, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    if (i) s += ' ';
    s += kWords[rng() % kWords.size()];
  }
  return s;
}

void Report(const char* what, double ms, const char* target) {
  std::printf("%-52s %9.1f ms   %s\n", what, ms, target);
}

}  // namespace
}  // namespace zelto

int main(int argc, char** argv) {
  using namespace zelto;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const int kSongs = bench::ShortForm(argc, argv) ? kShortSongs : kFullSongs;
  bool worked = true;

  std::mt19937 rng(12345);
  gSongs.assign(1, SongEntry{});
  for (int i = 1; i <= kSongs; ++i) {
    SongEntry s;
    s.FileName = "song" + std::to_string(i);
    s.Title = Words(rng, 3) + " " + std::to_string(i);
    s.Author = Words(rng, 2);
    s.Album = i % 5 == 0 ? "?" : Words(rng, 1) + " vol. " + std::to_string(i % 400);
    gSongs.push_back(s);
  }
  gSongCount = kSongs;
  std::printf("song list: %d songs; peak memory before the chooser: %.1f MB\n", kSongs, PeakKb() / 1024.0);

  QuietUi ui;
  ui.onDoEvents = [] { QApplication::processEvents(); };
  LocalFileSystem fs;
  NoDialogs dialogs;
  IniProfile profile(fs);
  QtWindowFunctions windows;
  SongChooserHost host({ui, fs, profile, dialogs, windows, nullptr});

  // The sorted items alone (texts, collation keys, sort), without the list.
  double sortOnly[3] = {};
  for (int order = 0; order < 3; ++order)
    sortOnly[order] = Slowest([&] { (void)SortedItems(gSongs, gSongCount, order); });

  const double load = Time([&] { host.Carica(); });
  frmSelectSong& w = *host.Window();
  const double firstShow = Time([&] {
    w.show();
    QApplication::processEvents();
  });
  double shown[3] = {};
  for (int order = 0; order < 3; ++order) {
    shown[order] = Slowest([&] {
      w.mnuViewSort_Click(order);
      QApplication::processEvents();
    });
  }
  w.hide();
  double hidden[3] = {};
  for (int order = 0; order < 3; ++order) hidden[order] = Slowest([&] { w.mnuViewSort_Click(order); });
  w.show();
  QApplication::processEvents();

  const std::int32_t last = w.lstBrani->ItemData(w.lstBrani->ListCount() - 1);
  const double select = Slowest([&] {
    w.lstBrani->SetListIndex(0);
    QApplication::processEvents();
    w.SelezionaBrano(last);
    QApplication::processEvents();
  });
  if (w.lstBrani->ListIndex() != w.lstBrani->ListCount() - 1) {
    std::printf("the last item was not selected\n");
    worked = false;
  }
  w.lstBrani->setFocus();
  const double typing = Time([&] {
    QTest::keyClicks(w.lstBrani, "zz");  // no item starts so: the search runs over the whole list
    QTest::keyClicks(w.lstBrani, "Se");
    QApplication::processEvents();
  });

  Report("load (Form_Load: refill by title, hidden)", load, "target < 300 ms");
  Report("first showing (layout and paint)", firstShow, "");
  const char* names[] = {"title", "author", "album"};
  for (int order = 0; order < 3; ++order) {
    const std::string what = std::string("refill by ") + names[order] + ", shown (with layout and paint)";
    Report(what.c_str(), shown[order], "target < 300 ms");
  }
  for (int order = 0; order < 3; ++order) {
    const std::string what = std::string("refill by ") + names[order] + ", hidden";
    Report(what.c_str(), hidden[order], "target < 300 ms");
  }
  for (int order = 0; order < 3; ++order) {
    const std::string what = std::string("of which the sorted items by ") + names[order];
    Report(what.c_str(), sortOnly[order], "");
  }
  Report("SelezionaBrano on the last item (shown, scrolled to it)", select, "target < 300 ms");
  Report("typing 4 keys to move in the list", typing, "");
  std::printf("peak memory: %.1f MB\n\n", PeakKb() / 1024.0);
  host.Scarica();
  if (ui.shown != 0) std::printf("%d message boxes came up\n", ui.shown);
  return worked && ui.shown == 0 ? 0 : 1;
}
