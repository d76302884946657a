// convert_bench OUTPUT_DIR FILE...   converts each KAR or MIDI file into OUTPUT_DIR/<base>.zlt
// convert_bench --typical FILE       writes a typical 30 KB karaoke file to convert
//
// One line per file: whether it was recognised, the event lines written and the time taken
// (reading, converting and writing the file); then the totals.

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/convert_bench/typical_kar.h"
#include "converter/kar_converter.h"

namespace {

const char* ClassName(zelto::FailureClass kind) {
  switch (kind) {
    case zelto::FailureClass::kOpening:
      return "opening";
    case zelto::FailureClass::kWrite:
      return "write";
    case zelto::FailureClass::kConversion:
      return "conversion";
    case zelto::FailureClass::kCopy:
      return "copy";
  }
  return "?";
}

// The file name without its directory and its extension.
std::string BaseName(const std::string& path) {
  std::string name = zelto::FileNameOf(path);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--typical") {
    zelto::LocalFileSystem fs;
    const std::string bytes = zelto::TypicalKaraokeFile();
    if (zelto::Status s = fs.WriteFileAtomic(argv[2], bytes); !s) {
      std::fprintf(stderr, "%s: %s\n", argv[2], s.message.c_str());
      return 1;
    }
    std::printf("%s: %zu bytes\n", argv[2], bytes.size());
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: convert_bench OUTPUT_DIR FILE...\n       convert_bench --typical FILE\n");
    return 2;
  }
  std::string outDir = argv[1];
  if (outDir.back() != zelto::kPathSeparator) outDir += zelto::kPathSeparator;

  zelto::LocalFileSystem fs;
  zelto::Midifile reader(fs);
  zelto::KarConverter converter(reader, fs);
  int recognised = 0;
  int failed = 0;
  long events = 0;
  double totalMs = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string path = argv[i];
    const auto start = std::chrono::steady_clock::now();
    const zelto::ConversionOutcome r = converter.Converti(path, outDir, BaseName(path));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    totalMs += ms;
    events += r.eventLines;
    if (r.failure) {
      ++failed;
      std::printf("%s: %s failure (error %d: %s), %d events, %.3f ms\n", path.c_str(),
                  ClassName(r.failure->kind), r.failure->status.code, r.failure->status.message.c_str(),
                  r.eventLines, ms);
    } else {
      if (r.recognised) ++recognised;
      std::printf("%s: %s, %d events, %.3f ms\n", path.c_str(),
                  r.recognised ? "recognised" : "not recognised", r.eventLines, ms);
    }
  }
  const int files = argc - 2;
  std::printf(
      "total: %d files, %d recognised, %d not recognised, %d failed, %ld events, %.3f ms (%.3f ms a file)\n",
      files, recognised, files - recognised - failed, failed, events, totalMs, totalMs / files);
  return failed == 0 ? 0 : 1;
}
