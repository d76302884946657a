// The song index at library scale: a database of 30,000 songs in a temporary directory, and
// the time of loading, rebuilding and single writes against the time of merely reading every
// song file's header once. Prints the figures with their targets and the peak memory.
// "--short": 300 songs.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "platform/fs/file_system.h"
#include "platform/profile/ini_profile.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "store/zlt_header.h"

namespace zelto {
namespace {

using bench::PeakKb;
using bench::QuietUi;
using bench::Time;

// Divided by 30 in main, these give 1000 single writes in the full form and 10 in the short one.
constexpr int kFullSongs = 30000;
constexpr int kShortSongs = 300;

// Windows-1252 words, some with accented letters.
const std::vector<std::string> kWords = {"Amore",
                                         "Canci\xF3n",
                                         "Caf\xE9",
                                         "F\xFCr",
                                         "Elise",
                                         "Notte",
                                         "Sole",
                                         "Cuore",
                                         "M\xE4"
                                         "dchen",
                                         "Gar\xE7on",
                                         "Vita",
                                         "Stelle",
                                         "Mare",
                                         "Fran\xE7ois",
                                         "\xC9t\xE9",
                                         "Blue",
                                         "Night",
                                         "Love",
                                         "Se\xF1orita",
                                         "Ragazza"};

// Draws words with repetition and joins them with single blanks. Each draw advances the shared
// generator, so one more call changes all the text generated after it.
std::string Words(std::mt19937& rng, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    if (i) s += ' ';
    s += kWords[rng() % kWords.size()];
  }
  return s;
}

// A song file as the converter writes it: signature, header, a few dozen timed lines.
std::string SongFile(std::mt19937& rng, int index) {
  std::string s = "Sorvalindo1.0 bench\r\n";
  s += "*TI" + Words(rng, 3) + " " + std::to_string(index) + "\r\n";
  s += "*AU" + Words(rng, 2) + "\r\n";
  // Songs 0, 5, 10 and so on carry no album line, so the index also meets a missing field. Volume
  // numbers come round again after 400 songs: song 401 gets "vol. 1".
  if (index % 5 != 0) s += "*AL" + Words(rng, 1) + " vol. " + std::to_string(index % 400) + "\r\n";
  s += "*BYbench\r\n*VEZelto Player 4.1.11\r\n*DA01/01/24\r\n";
  for (int t = 0; t < 60; ++t) {
    char time[8];
    // Times run from 00100 to 01575 in steps of 25, always five digits, which fit the buffer with
    // their terminator. For t = 4 the whole line is "00200024".
    std::snprintf(time, sizeof time, "%05d", 100 + t * 25);
    s += std::string(time) +
         (t % 3 == 0 ? "01" + Words(rng, 4) + "$E" + Words(rng, 3) : "02" + std::to_string(t)) + "\r\n";
  }
  return s;
}

// Only prints: a figure that misses its target does not change the exit code.
void Report(const char* what, double ms, const std::string& target) {
  std::printf("%-44s %10.1f ms   %s\n", what, ms, target.c_str());
}

}  // namespace
}  // namespace zelto

// The steps build on each other: write the songs, time the baseline, rebuild twice, load the index
// from disk, edit titles, then delete files and rebuild again. The exit code is 1 only when a song
// count is not the expected one.
int main(int argc, char** argv) {
  using namespace zelto;
  namespace fs = std::filesystem;
  const int kSongs = bench::ShortForm(argc, argv) ? kShortSongs : kFullSongs;
  const int kSingleWrites = kSongs / 30;
  bool worked = true;
  // Sets Config.OpenDir, which the listing below reads, so it has to come before it. The folder
  // goes when main returns.
  const bench::ScratchDatabase scratch("index-bench");
  const fs::path& db = scratch.db;

  // A fixed seed gives the same library on every run, so figures can be compared between runs.
  std::mt19937 rng(12345);
  std::vector<std::string> names;
  for (int i = 0; i < kSongs; ++i) {
    // The number keeps names unique when the same words are drawn twice; otherwise one file would
    // overwrite another and the counts checked below would fall short.
    const std::string name = Words(rng, 2) + " - " + std::to_string(i);
    names.push_back(name);
    // Binary mode writes the bytes unchanged. The temporary stream closes at the end of the
    // statement, so each file is complete before anything reads it.
    std::ofstream(db / (name + ".zlt"), std::ios::binary) << SongFile(rng, i);
  }
  std::printf("database: %d songs in %s\n", kSongs, Config.OpenDir.c_str());

  LocalFileSystem files;
  QuietUi ui;

  // Baseline: list the song files and read every header once.
  double baseline = 0;
  for (int pass = 0; pass < 2; ++pass) {  // the first pass warms the disk cache
    baseline = Time([&] {
      std::string t, a, al;
      // The listing is timed along with the headers. Cutting four characters removes ".zlt", as
      // the header reader is given the name without its extension.
      for (const std::string& f : files.List(Config.OpenDir, "*.zlt").value)
        LeggiIntestazione(files, f.substr(0, f.size() - 4), t, a, al);
    });
  }

  double rebuildEmpty = 0, rebuildInLine = 0, load = 0;
  {
    IniProfile profile(files);
    const IndexServices services{files, profile, ui};
    // The folder is new and holds no index yet, so this is the case where every song has to be
    // added.
    rebuildEmpty = Time([&] { RicostruisciIndice(services); });
    if (gSongCount != kSongs) {
      std::printf("unexpected count after rebuild: %d\n", gSongCount);
      worked = false;
    }
    // Nothing has changed on disk since the first rebuild, so this times a pass over an index that
    // already matches.
    rebuildInLine = Time([&] { RicostruisciIndice(services); });
  }
  // file_size throws when the index file does not exist, which ends the run here.
  std::printf("index: %ju bytes\n", static_cast<std::uintmax_t>(fs::file_size(db / "zelto.zix")));
  {
    IniProfile profile(files);  // a fresh engine parses the file, as at start-up
    const IndexServices services{files, profile, ui};
    load = Time([&] { CaricaIndice(services); });
    if (gSongCount != kSongs) {
      std::printf("unexpected count after load: %d\n", gSongCount);
      worked = false;
    }

    std::vector<double> single;
    for (int i = 0; i < kSingleWrites; ++i) {
      // Songs are picked from entries 1 to kSongs; entry 0 is never used. The same song may be
      // picked more than once.
      const SongEntry& e = gSongs[1 + rng() % kSongs];
      // The edit number makes the new title differ from the stored one, so each call has a change
      // to write. It is built outside the timed part.
      const std::string title = e.Title + " (edit " + std::to_string(i) + ")";
      single.push_back(Time([&] { ScriviBrano(profile, e.FileName, title, e.Author, e.Album); }));
    }
    // Sorted for the median and the slowest write reported below; the mean does not need it.
    std::sort(single.begin(), single.end());
    double sum = 0;
    for (double d : single) sum += d;

    Report(("header reading baseline (list + " + std::to_string(kSongs) + " headers)").c_str(), baseline, "");
    Report("CaricaIndice", load, "target <= 25 ms");
    // substr cuts the ratio instead of rounding it: 1.2999 is shown as 1.29.
    Report("RicostruisciIndice from an empty index", rebuildEmpty,
           "target < 3000 ms and <= 1.3x baseline (" + std::to_string(rebuildEmpty / baseline).substr(0, 4) +
               "x)");
    Report("RicostruisciIndice on an index in line", rebuildInLine,
           "target < 3000 ms and <= 1.3x baseline (" + std::to_string(rebuildInLine / baseline).substr(0, 4) +
               "x)");
    Report(("ScriviBrano, mean of " + std::to_string(kSingleWrites)).c_str(), sum / kSingleWrites,
           "target < 20 ms");
    // With an even count this is the upper of the two middle values: the sixth smallest of 10.
    Report("ScriviBrano, median", single[single.size() / 2], "");
    Report("ScriviBrano, slowest", single.back(), "");

    // Songs removed behind the program's back: their entries are looked for before they go.
    const int removed = std::min(100, kSongs / 7);
    // Every seventh song goes: 100 of them in the full form, up to number 693, and 42 in the short
    // form, up to number 287.
    for (int i = 0; i < removed; ++i) fs::remove(db / (names[static_cast<std::size_t>(i) * 7] + ".zlt"));
    const IndexServices again{files, profile, ui};
    const double rebuildRemoved = Time([&] { RicostruisciIndice(again); });
    Report(("RicostruisciIndice after " + std::to_string(removed) + " files deleted").c_str(), rebuildRemoved,
           "");
    // Expects 29,900 songs left in the full form and 258 in the short one.
    if (gSongCount != kSongs - removed) {
      std::printf("unexpected count after the files were deleted: %d\n", gSongCount);
      worked = false;
    }
  }
  // The peak covers the whole process, including the benchmark's own list of names, and never
  // falls, so it is read last.
  std::printf("peak memory: %.1f MB (target < 100 MB)\n", PeakKb() / 1024.0);
  return worked ? 0 : 1;
}
