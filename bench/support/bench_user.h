#pragma once
// A user of the benchmark's own, for the benchmarks that run the main window: settings in a
// scratch folder with the video calibration done and the database directory set to a scratch
// library with an index. The real user's settings and library, or their absence, play no part:
// the start-up offers no calibration and reports no missing index, on any machine.

#include <fstream>
#include <string>

#include "bench/support/bench_support.h"
#include "platform/fs/file_system.h"
#include "platform/profile/ini_profile.h"
#include "platform/registry/file_registry.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "store/zlt_header.h"

namespace zelto::bench {

class BenchUser {
 public:
  explicit BenchUser(const std::string& name)
      : scratch_(name), configDir_((scratch_.root / "config").string() + "/") {
    LocalFileSystem fs;
    FileRegistry registry(fs, configDir_);
    SalvaImpostazione(registry, kSezioneOpzioni, "Compensazione", "0");
    SalvaImpostazione(registry, kSezioneOpzioni, "OpenDir", Library());
    std::ofstream(scratch_.db / kFileIndice, std::ios::binary) << "[Songs]\r\n";
  }

  // The folder of the settings, handed to the window as the program's directory too.
  const std::string& ConfigDir() const { return configDir_; }
  // The library (the database directory), ending in the separator.
  std::string Library() const { return scratch_.db.string() + "/"; }
  // The scratch folder that holds both, removed with everything in it at the end.
  const std::filesystem::path& Root() const { return scratch_.root; }

  // Lists the song `base` of the library (its ZLT file without the extension) in the index,
  // with the title, author and album of its header.
  void AddToIndex(const std::string& base) const {
    LocalFileSystem fs;
    IniProfile profile(fs);
    std::string title, author, album;
    if (ReadHeaderOf(fs, Library() + base + ".zlt", title, author, album))
      (void)ScriviBrano(profile, base, title, author, album);
  }

 private:
  ScratchDatabase scratch_;
  std::string configDir_;
};

}  // namespace zelto::bench
