// The reader over the collection of damaged and unusual files: each gives its events or a clear
// failure, and walking every event of every track through the reader's operations succeeds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/midifile/midifile.h"

namespace zelto {
namespace {

// When opens is false the two counts are placeholders: the test moves on to the next file before
// it reads them.
struct Expected {
  bool opens;
  int tracks;          // when it opens
  int eventsOfTrack1;  // when it opens
};

// The map is built on the first call and then shared. Since each call returns the same object, an
// iterator from one call can be compared with end() from another.
const std::map<std::string, Expected>& Outcomes() {
  static const std::map<std::string, Expected> kOutcomes = {
      {"test-2-tracks-type-0.mid", {true, 2, 21}},
      {"test-2-tracks-type-1.mid", {true, 2, 21}},
      {"test-2-tracks-type-2.mid", {true, 2, 21}},
      {"test-c-major-scale.mid", {true, 1, 30}},
      {"test-corrupt-file-extra-byte.mid", {true, 1, 22}},
      // The file ends inside its end-of-track event: what comes before is kept.
      {"test-corrupt-file-missing-byte.mid", {true, 1, 21}},
      {"test-empty-file.mid", {false, 0, 0}},
      {"test-empty.mid", {true, 1, 1}},
      {"test-illegal-message-all.mid", {true, 1, 35}},
      {"test-illegal-message-f1-xx.mid", {true, 1, 23}},
      {"test-illegal-message-f2-xx-xx.mid", {true, 1, 23}},
      {"test-illegal-message-f3-xx.mid", {true, 1, 23}},
      {"test-illegal-message-f4.mid", {true, 1, 23}},
      {"test-illegal-message-f5.mid", {true, 1, 23}},
      {"test-illegal-message-f6.mid", {true, 1, 23}},
      {"test-illegal-message-f8.mid", {true, 1, 23}},
      {"test-illegal-message-f9.mid", {true, 1, 23}},
      {"test-illegal-message-fa.mid", {true, 1, 23}},
      {"test-illegal-message-fb.mid", {true, 1, 23}},
      {"test-illegal-message-fc.mid", {true, 1, 23}},
      {"test-illegal-message-fd.mid", {true, 1, 23}},
      {"test-illegal-message-fe.mid", {true, 1, 23}},
      {"test-karaoke-kar.mid", {true, 3, 5}},
      {"test-multichannel-chords-0.mid", {true, 1, 61}},
      {"test-non-midi-track.mid", {true, 1, 30}},
      {"test-not-a-midi-file.mid", {false, 0, 0}},
      {"test-note-on-velocity.mid", {true, 1, 33}},
      {"test-running-status-metaevent.mid", {true, 1, 22}},
      {"test-running-status-sysex.mid", {true, 1, 22}},
      {"test-silence-all-notes-off.mid", {true, 1, 6}},
      {"test-silence-end-of-track.mid", {true, 1, 4}},
      {"test-silence-text-metaevent.mid", {true, 1, 5}},
      {"test-smpte-offset.mid", {true, 1, 23}},
      {"test-track-length.mid", {true, 1, 8}},
      {"test-vlq-2-byte.mid", {true, 1, 22}},
      {"test-vlq-3-byte.mid", {true, 1, 22}},
      {"test-vlq-4-byte.mid", {true, 1, 22}},
  };
  return kOutcomes;
}

// getenv answers null for an unset variable, and a std::string must not be built from null, so
// that case becomes an empty string, which the suite test turns into a clear failure.
std::string SuiteDir() {
  const char* dir = std::getenv("ZELTO_MIDI_SUITE");
  return dir ? dir : "";
}

TEST(MidiSuiteTest, EveryFileHasItsExpectedOutcome) {
  ASSERT_FALSE(SuiteDir().empty()) << "ZELTO_MIDI_SUITE is not set";
  LocalFileSystem fs;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SuiteDir())) {
    // Files with another extension are neither looked up nor counted, so they do not disturb the
    // total compared at the end.
    if (entry.path().extension() != ".mid") continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++files;
    const auto it = Outcomes().find(name);
    ASSERT_NE(it, Outcomes().end()) << "a file of the suite without an expected outcome";
    const Expected& want = it->second;

    Midifile m(fs);
    m.SetFileName(entry.path().string());
    const Status opened = m.Open();
    // An ASSERT leaves the whole test, not just this round of the loop, so the files after the
    // first wrong outcome stay unexamined in that run.
    ASSERT_EQ(opened.ok(), want.opens) << opened.message;
    if (!opened.ok()) {
      // A refused file must be reported as bad data, with a message. A failure for another reason,
      // such as a file that could not be found, would not count as the expected outcome.
      EXPECT_EQ(opened.code, kErrInvalidData);
      EXPECT_FALSE(opened.message.empty());
      continue;
    }
    ASSERT_EQ(m.TrackCount().value, want.tracks);
    // Tracks and events are numbered from 1, so both loops include their upper bound.
    for (int t = 1; t <= want.tracks; ++t) {
      ASSERT_TRUE(m.SelectTrack(t).ok());
      const int count = m.EventCount().value;
      // The table holds a count for the first track alone. Later tracks are still walked, but with
      // the count the reader itself gives.
      if (t == 1) {
        EXPECT_EQ(count, want.eventsOfTrack1);
      }
      for (int e = 1; e <= count; ++e) {
        ASSERT_TRUE(m.SelectEvent(e).ok());
        // The queries are made whatever the kind of event: asking a note for its text or its tempo
        // has to succeed too, not fail as a wrong call.
        ASSERT_TRUE(m.StatusByte().ok());
        ASSERT_TRUE(m.MetaType().ok());
        ASSERT_TRUE(m.DeltaTime().ok());
        ASSERT_TRUE(m.Text().ok());
        ASSERT_TRUE(m.Tempo().ok());
      }
    }
    EXPECT_TRUE(m.Close().ok());
  }
  // The lookup above catches a file without an entry, and this catches an entry without a file.
  // File names in one directory are unique, so equal totals mean that each entry was met once.
  EXPECT_EQ(files, static_cast<int>(Outcomes().size()));
}

TEST(MidiSuiteTest, RunningStatusContinuesAfterAMetaEvent) {
  LocalFileSystem fs;
  Midifile m(fs);
  m.SetFileName(SuiteDir() + "/test-running-status-metaevent.mid");
  ASSERT_TRUE(m.Open().ok());
  ASSERT_TRUE(m.SelectTrack(1).ok());
  int notes = 0;
  for (int e = 1; e <= m.EventCount().value; ++e) {
    ASSERT_TRUE(m.SelectEvent(e).ok());
    // 0x90 is a note-on for the first channel. A note-on with velocity 0 serves as a note-off but
    // keeps this status, so both halves of a note are counted.
    if (m.StatusByte().value == 0x90) ++notes;
  }
  EXPECT_EQ(notes, 16);  // eight notes on and eight off, all as running status note-ons
}

}  // namespace
}  // namespace zelto
