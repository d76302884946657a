// convert_bench OUTPUT_DIR FILE...   converts each KAR or MIDI file into OUTPUT_DIR/<base>.zlt
// convert_bench --typical FILE       writes a typical 30 KB karaoke file to convert
// convert_bench --short              converts a typical file in a scratch folder of its own
//
// One line per file: whether it was recognised, the event lines written and the time taken
// (reading, converting and writing the file); then the totals.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/convert_bench/typical_kar.h"
#include "bench/support/bench_support.h"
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
  zelto::LocalFileSystem fs;
  std::string outDir;
  std::vector<std::string> inputs;
  std::optional<zelto::bench::ScratchDatabase> scratch;
  if (zelto::bench::ShortForm(argc, argv)) {
    scratch.emplace("convert-bench");
    outDir = scratch->db.string();
    inputs.push_back((scratch->root / "typical.kar").string());
    if (zelto::Status s = fs.WriteFileAtomic(inputs[0], zelto::TypicalKaraokeFile()); !s) {
      std::fprintf(stderr, "%s: %s\n", inputs[0].c_str(), s.message.c_str());
      return 1;
    }
  } else if (argc >= 3) {
    outDir = argv[1];
    inputs.assign(argv + 2, argv + argc);
  } else {
    std::fprintf(stderr,
                 "usage: convert_bench OUTPUT_DIR FILE...\n       convert_bench --typical FILE\n"
                 "       convert_bench --short\n");
    return 2;
  }
  if (outDir.back() != zelto::kPathSeparator) outDir += zelto::kPathSeparator;

  zelto::Midifile reader(fs);
  zelto::KarConverter converter(reader, fs);
  int recognised = 0;
  int failed = 0;
  long events = 0;
  double totalMs = 0;
  for (const std::string& path : inputs) {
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
  const int files = static_cast<int>(inputs.size());
  std::printf(
      "total: %d files, %d recognised, %d not recognised, %d failed, %ld events, %.3f ms (%.3f ms a file)\n",
      files, recognised, files - recognised - failed, failed, events, totalMs, totalMs / files);
  // The typical file is a karaoke file: the short form fails when it is not seen as one.
  const bool expected = failed == 0 && (!scratch || recognised == files);
  return expected ? 0 : 1;
}
