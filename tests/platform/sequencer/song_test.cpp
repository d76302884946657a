// The time line of a MIDI file: tempo map, merge order and length.
#include "platform/sequencer/song.h"

#include <gtest/gtest.h>

#include "tests/platform/sequencer/sequencer_fixture.h"
#include "tests/support/smf_writer.h"

namespace zelto {
namespace {

using test::SmfBytes;
using test::SmfTrackWriter;

// Takes the tracks the whole way: written as file bytes, parsed, then built. The checks are EXPECT
// because gtest's ASSERT macros need a function returning void, so after a failed step it goes on
// and returns whatever value is there.
Song Build(int format, int division, const std::vector<SmfTrackWriter>& tracks) {
  Result<SmfFile> smf = ParseSmf(SmfBytes(format, division, tracks));
  EXPECT_TRUE(smf.ok()) << smf.status.message;
  Result<Song> song = BuildSong(smf.value);
  EXPECT_TRUE(song.ok()) << song.status.message;
  return song.value;
}

TEST(TempoMapTest, TempoChangesInAnyTrackTimeEveryTrack) {
  // Track 0 holds the tempo: 120 bpm, then 240 bpm from tick 960, then 60 bpm from 1920.
  SmfTrackWriter conductor;
  conductor.Tempo(500000).At(960).Tempo(250000).At(1920).Tempo(1000000).End();
  SmfTrackWriter notes;
  notes.At(480).NoteOn(0, 60, 100).At(1440).NoteOn(0, 62, 100).At(2400).NoteOn(0, 64, 100).At(2880).End();
  Song song = Build(1, 480, {conductor, notes});
  ASSERT_EQ(song.events.size(), 3u);
  // With 480 ticks to the quarter, tick 1440 is 960 ticks at 500000 (1000000) plus 480 at 250000.
  // The change at tick 1920 falls at 1500000; tick 2400 is one quarter of 1000000 after it and the
  // end at 2880 two.
  EXPECT_EQ(song.events[0].micros, 500000);
  EXPECT_EQ(song.events[1].micros, 1000000 + 250000);
  EXPECT_EQ(song.events[2].micros, 1500000 + 1000000);
  EXPECT_EQ(song.lengthMicros, 1500000 + 2000000);
}

TEST(TempoMapTest, DefaultTempoAndOddValues) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> tempiAtZero;  // set-tempo events at tick 0, in order
    std::int64_t expected;                   // micros at tick 960 with division 480
  };
  const Case cases[] = {
      {"no tempo: 120 bpm", {}, 1000000},
      {"two at one tick: the later wins", {1000000, 250000}, 500000},
      {"a tempo of 0 is no tempo", {0}, 1000000},
      {"the largest tempo", {0xFFFFFF}, 2 * 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SmfTrackWriter t;
    for (std::uint32_t tempo : c.tempiAtZero) t.Tempo(tempo);
    // Tick 960 is two quarters in, so the note falls at twice the tempo in force: 2 * 250000 =
    // 500000 in the second case.
    t.At(960).NoteOn(0, 60, 1).End();
    Song song = Build(0, 480, {t});
    ASSERT_EQ(song.events.size(), 1u) << c.what;
    EXPECT_EQ(song.events[0].micros, c.expected) << c.what;
  }
}

TEST(TempoMapTest, SmpteDivisionIgnoresTempo) {
  // 25 frames a second, 40 ticks a frame: one tick is one millisecond.
  const int division = (static_cast<std::uint8_t>(-25) << 8) | 40;
  SmfTrackWriter t;
  // At 25 * 40 = 1000 ticks a second, tick 1500 is 1500000 microseconds; the tempo event is there
  // to show that it changes nothing.
  t.Tempo(250000).At(1500).NoteOn(0, 60, 1).End();
  Song song = Build(0, division, {t});
  ASSERT_EQ(song.events.size(), 1u);
  EXPECT_EQ(song.events[0].micros, 1500000);
}

TEST(TempoMapTest, DivisionThatCannotTimeTheFileFails) {
  for (int division : {0, 0xE700 /* 25 fps, 0 ticks a frame */}) {
    SmfTrackWriter t;
    t.NoteOn(0, 60, 1).End();
    Result<SmfFile> smf = ParseSmf(SmfBytes(0, division, {t}));
    // The parser accepts such a division; it is BuildSong that must refuse it.
    ASSERT_TRUE(smf.ok());
    Result<Song> song = BuildSong(smf.value);
    EXPECT_FALSE(song.ok()) << division;
    EXPECT_EQ(song.status.code, kErrInvalidData);
    EXPECT_FALSE(song.status.message.empty());
  }
}

TEST(SongTest, MergesTracksInTimeThenTrackOrderAndKeepsOnlyPlayableMessages) {
  SmfTrackWriter a;
  a.Text("words").Channel(0xC0, {5}).At(100).NoteOn(0, 60, 90).At(200).NoteOff(0, 60).End();
  SmfTrackWriter b;
  // Both tracks have messages at tick 0 and at tick 100, so the order within one tick shows: those
  // of track a come first.
  b.Channel(0xB1, {7, 80}).SysEx("\x7E\x7F\x09\x01\xF7").SysEx("\x43\x10").At(100).NoteOn(1, 50, 70);
  // Running gives data bytes only; the message takes its status, 0x91, from the note before it.
  b.Running({52, 71}).End();
  Song song = Build(1, 480, {a, b});
  std::vector<std::pair<std::int64_t, MidiMessage>> got;
  for (const TimedMessage& e : song.events) got.emplace_back(e.micros, e.message);
  MidiMessage gmOn;
  gmOn.status = 0xF0;
  gmOn.sysex = "\x7E\x7F\x09\x01";
  // The integer division yields 104166, hence the added 1. Tick 200 is at 208333.33, which rounds
  // down, so 208333 below needs none.
  const std::int64_t t100 = 100 * 500000 / 480 + 1;  // 104166.67 rounds to 104167
  const std::vector<std::pair<std::int64_t, MidiMessage>> expected = {
      {0, {0xC0, 5, 0, {}}},
      {0, {0xB1, 7, 80, {}}},
      {0, gmOn},  // the cut-off system-exclusive message without its 0xF7 is left out
      {t100, {0x90, 60, 90, {}}},
      {t100, {0x91, 50, 70, {}}},
      {t100, {0x91, 52, 71, {}}},
      {208333, {0x80, 60, 0x40, {}}},
  };
  EXPECT_EQ(got, expected);
}

TEST(SongTest, LengthIsTheLastEventOfAnyTrack) {
  SmfTrackWriter shortTrack;
  shortTrack.At(480).NoteOn(0, 60, 1).End();
  SmfTrackWriter longTrack;
  longTrack.At(4800).End();  // nothing but its end
  // 4800 ticks are ten quarters at the default 500000, though the only note is at 500000.
  EXPECT_EQ(Build(1, 480, {shortTrack, longTrack}).lengthMicros, 5000000);
  SmfTrackWriter empty;
  EXPECT_EQ(Build(0, 480, {empty}).lengthMicros, 0);
}

}  // namespace
}  // namespace zelto
