#pragma once
// Runs the converter on MIDI bytes written to a temporary directory and reads back the ZLT
// file it wrote. Failures put to the handler are recorded and answered from `answers`
// (Cancel when it is empty). The date is fixed at 9 March 2024.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "converter/kar_converter.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/smf_writer.h"
#include "tests/support/temp_dir.h"

namespace zelto::test {

// A karaoke file: track 1 holds the tempo and the "@K" tag, track 2 the texts, each at a time
// in tenths of a second (96 ticks a tenth with a division of 480 at 120 beats per minute).
inline std::string KaraokeFile(const std::vector<std::pair<int, std::string>>& texts) {
  SmfTrackWriter conductor;
  conductor.Tempo(500000).Text("@KMIDI KARAOKE FILE").End();
  SmfTrackWriter words;
  for (const auto& [tenths, text] : texts) words.At(static_cast<std::uint64_t>(tenths) * 96).Text(text);
  words.End();
  return SmfBytes(1, 480, {conductor, words});
}

class ConversionTest : public ::testing::Test {
 protected:
  ConversionOutcome Convert(const std::string& bytes, const std::string& name = "song.kar") {
    tmp.Write(name, bytes);
    return converter.Converti(tmp / name, tmp.path(), name.substr(0, name.size() - 4), Handler());
  }

  FailureHandler Handler() {
    return [this](const ConversionFailure& f) {
      failures.push_back(f);
      if (answers.empty()) return FailureAnswer::kCancel;
      const FailureAnswer a = answers.front();
      answers.pop_front();
      return a;
    };
  }

  // Every line of the written file after line 1; each must have ended with CR LF.
  std::vector<std::string> Body(const std::string& zlt = "song.zlt") {
    const std::string bytes = tmp.Read(zlt);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", pos);
      if (end == std::string::npos) {
        ADD_FAILURE() << "last line without CR LF";
        break;
      }
      lines.push_back(bytes.substr(pos, end - pos));
      pos = end + 2;
    }
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
  }

  // The body without header lines.
  std::vector<std::string> EventLines(const std::string& zlt = "song.zlt") {
    std::vector<std::string> out;
    for (std::string& l : Body(zlt))
      if (l.empty() || l[0] != '*') out.push_back(std::move(l));
    return out;
  }

  TempDir tmp;
  FaultyFileSystem fs;
  Midifile reader{fs};
  KarConverter converter{reader, fs, [] { return CivilDate{9, 3, 2024}; }};
  std::vector<ConversionFailure> failures;
  std::deque<FailureAnswer> answers;
};

}  // namespace zelto::test
