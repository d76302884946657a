// The demo song: its MIDI file plays and makes sound with the sound font, and its words file
// is timed within the music.
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/sequencer/fluid_audio.h"
#include "tests/platform/sequencer/sequencer_fixture.h"

namespace zelto::test {
namespace {

// Falls back to the current directory when the variable is unset, so ".mid" then gives
// ./assets/demo/OhSusanna.mid and the test has to run from the source root.
std::string DemoPath(const std::string& extension) {
  const char* source = std::getenv("ZELTO_SOURCE_DIR");
  return std::string(source ? source : ".") + "/assets/demo/OhSusanna" + extension;
}

TEST(DemoSongTest, RendersAudibleMusicWithTheSoundFont) {
  const std::string font = FindSoundFont();
  if (font.empty()) GTEST_SKIP() << "no sound font installed";
  auto synth = FluidSynthSynth::Create(font);
  ASSERT_TRUE(synth.ok()) << synth.status.message;
  SequencerBackend backend;
  backend.synth = std::move(synth.value);
  auto output = std::make_unique<ManualOutput>(44100, 0);
  // Ownership moves into the backend and then the control, so this raw pointer is usable only
  // while the control lives.
  ManualOutput* out = output.get();
  backend.output = std::move(output);
  LocalFileSystem fs;
  MMControl control(fs, std::move(backend));
  control.setFileName(DemoPath(".mid"));
  ASSERT_TRUE(control.setCommand("Open").ok());
  // Switched on before Play, so the recording covers the music from its start.
  out->SetKeepSamples(true);
  ASSERT_TRUE(control.setCommand("Play").ok());
  // Time advances by rendered frames, not by the wall clock: 44100 * 8 frames at 44100 per second
  // are 8 seconds, hence position 8000 in milliseconds.
  out->Render(44100 * 8);
  EXPECT_EQ(control.Position(), 8000);
  double sum = 0;
  float peak = 0;
  for (std::size_t i = 0; i < out->Left().size(); ++i) {
    for (float v : {out->Left()[i], out->Right()[i]}) {
      sum += static_cast<double>(v) * v;
      peak = std::max(peak, std::fabs(v));
    }
  }
  // The sum runs over both channels, so it is divided by twice the frame count.
  const double rms = std::sqrt(sum / (2.0 * static_cast<double>(out->Left().size())));
  EXPECT_GT(rms, 0.01) << "silent";
  EXPECT_LE(peak, 1.0f) << "clipped";
  // After a pause the notes die away instead of hanging on.
  control.setCommand("Pause");
  out->Render(44100 * 3);
  float tail = 0;
  // Looks at the last 4410 frames, a tenth of a second. Much more than that has been rendered, so
  // the unsigned subtraction cannot wrap.
  for (std::size_t i = out->Left().size() - 4410; i < out->Left().size(); ++i) {
    tail = std::max(tail, std::fabs(out->Left()[i]));
  }
  EXPECT_LT(tail, 0.01f) << "notes still sounding 3 s after the pause";
}

// Event lines of the words file: time in tenths, type, text.
struct WordsEvent {
  int time;
  // Type 1 puts up a page with its text; type 2 carries a count of page characters to colour.
  int type;
  std::string text;
};

TEST(DemoSongTest, WordsFileIsTimedWithinTheMusic) {
  LocalFileSystem fs;
  Result<std::string> bytes = fs.ReadFile(DemoPath(".zlt"));
  ASSERT_TRUE(bytes.ok()) << bytes.status.message;
  const std::string& text = bytes.value;
  ASSERT_EQ(text.rfind("Sorvalindo1.0", 0), 0u);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::vector<WordsEvent> events;
  std::size_t start = 0;
  int lineNumber = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // The count goes up first in the condition, so it covers every line. The header, blank lines
    // and lines starting with '*' hold no event.
    if (++lineNumber == 1 || line.empty() || line[0] == '*') continue;
    ASSERT_GE(line.size(), 7u) << line;
    // Five characters of time, two of type, then text: "0012301Oh" is a page "Oh" at 123 tenths,
    // or 12.3 seconds.
    events.push_back({std::stoi(line.substr(0, 5)), std::stoi(line.substr(5, 2)), line.substr(7)});
  }
  LocalFileSystem midiFs;
  // The silent backend needs no sound font, so this test does not skip.
  SequencerBackend silent = MakeSilentBackend();
  MMControl control(midiFs, std::move(silent));
  control.setFileName(DemoPath(".mid"));
  ASSERT_TRUE(control.setCommand("Open").ok());
  // Milliseconds to tenths, rounded down: 30049 becomes 300.
  const int lengthTenths = control.Length() / 100;
  EXPECT_GT(control.Length(), 30000) << "long enough to measure the words against";

  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().type, 1);
  std::string page;
  int previousTime = 0;
  int previousCount = 0;
  int steps = 0;
  for (const WordsEvent& e : events) {
    EXPECT_GE(e.time, previousTime) << "events in time order";
    EXPECT_LE(e.time, lengthTenths);
    previousTime = e.time;
    if (e.type == 1) {
      page = e.text;
      // Counts start over on each page, while the time check runs on across pages.
      previousCount = 0;
      int lines = 1;
      // "$E" separates lines, so two marks mean three lines.
      for (std::size_t at = page.find("$E"); at != std::string::npos; at = page.find("$E", at + 2)) ++lines;
      EXPECT_LE(lines, 4) << page;
      continue;
    }
    ASSERT_EQ(e.type, 2);
    const int count = std::stoi(e.text);
    EXPECT_GT(count, previousCount) << "each syllable colours more of the page";
    // The page size includes the "$E" marks.
    EXPECT_LE(count, static_cast<int>(page.size()));
    previousCount = count;
    ++steps;
  }
  EXPECT_EQ(events.back().type, 1);
  EXPECT_TRUE(events.back().text.empty()) << "the words leave the screen at the end";
  EXPECT_GT(steps, 100);
}

}  // namespace
}  // namespace zelto::test
