// Album operations at library scale: a database of 30,000 songs in a temporary directory, 1,000
// of them in one album, which is renamed and then deleted. Every song file of the album is
// rewritten and the index is replaced once per operation. Prints the figures with the target.
// "--short": 300 songs, 10 in the album.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/support/bench_support.h"
#include "library/song_properties.h"
#include "platform/fs/file_system.h"
#include "platform/profile/ini_profile.h"
#include "store/settings.h"
#include "store/song_index.h"

namespace zelto {
namespace {

using bench::Time;

constexpr int kFullSongs = 30000;
constexpr int kShortSongs = 300;

// Answers OK to every question and counts the pointer changes, as the user sees the work.
class AgreeingUi : public Ui {
 public:
  int hourglassOn = 0;
  int MsgBox(const std::string& text, int, const std::string&) override {
    if (text.rfind("Rename", 0) != 0 && text.rfind("Remove", 0) != 0 && text.rfind("Selected", 0) != 0)
      std::fprintf(stderr, "message: %s\n", text.c_str());
    return vbOK;
  }
  int MousePointer() const override { return pointer_; }
  void SetMousePointer(int shape) override {
    if (shape == vbHourglass && pointer_ != vbHourglass) ++hourglassOn;
    pointer_ = shape;
  }
  void DoEvents() override {}

 private:
  int pointer_ = vbDefault;
};

std::string SongFile(int index, const std::string& album) {
  std::string s = "Sorvalindo1.0 bench\r\n*TISong " + std::to_string(index) + "\r\n*AUBand " +
                  std::to_string(index % 700) + "\r\n*AL" + album + "\r\n*BYbench\r\n";
  for (int t = 0; t < 60; ++t) {
    char time[8];
    std::snprintf(time, sizeof time, "%05d", 100 + t * 25);
    s += std::string(time) + (t % 3 == 0 ? "01Some words $Eof a page" : "02" + std::to_string(t)) + "\r\n";
  }
  return s;
}

}  // namespace
}  // namespace zelto

int main(int argc, char** argv) {
  using namespace zelto;
  namespace fs = std::filesystem;
  const int kSongs = bench::ShortForm(argc, argv) ? kShortSongs : kFullSongs;
  const int kInAlbum = kSongs / 30;
  const bench::ScratchDatabase scratch("album-bench");
  const fs::path& db = scratch.db;

  // Every 30th song is in the album; the others spread over 400 albums.
  std::string index = "[Songs]\r\n";
  for (int i = 0; i < kSongs; ++i) {
    const std::string album = i % (kSongs / kInAlbum) == 0 ? "Target" : "Album " + std::to_string(i % 400);
    const std::string name = "song " + std::to_string(i);
    std::ofstream(db / (name + ".zlt"), std::ios::binary) << SongFile(i, album);
    index += name + "=Song " + std::to_string(i) + "|Band|" + album + "\r\n";
  }
  index += "[Album]\r\nTarget=|\r\n";
  for (int a = 0; a < 400; ++a) index += "Album " + std::to_string(a) + "=|\r\n";
  std::ofstream(db / "zelto.zix", std::ios::binary) << index;

  LocalFileSystem files;
  IniProfile profile(files);
  AgreeingUi ui;
  const IndexServices services{files, profile, ui};
  CaricaIndice(services);
  std::printf("database: %d songs, %d in the album, in %s\n", gSongCount, kInAlbum, Config.OpenDir.c_str());

  int refills = 0;
  EsitoAlbum renamed, deleted;
  const double rename =
      Time([&] { renamed = RinominaAlbum(services, "Target", "Renamed", [&] { ++refills; }); });
  const double remove = Time([&] { deleted = EliminaAlbum(services, "Renamed", [&] { ++refills; }); });

  std::printf("%-44s %10.1f ms   target < 5000 ms (%d songs moved)\n", "Rename of the album", rename,
              renamed.changed);
  std::printf("%-44s %10.1f ms   target < 5000 ms (%d songs moved)\n", "Delete of the album", remove,
              deleted.changed);
  std::printf("hourglass shown %d times, pointer at the end %d\n", ui.hourglassOn, ui.MousePointer());
  if (renamed.changed != kInAlbum || deleted.changed != kInAlbum) {
    std::printf("unexpected count of songs moved\n");
    return 1;
  }
  return 0;
}
