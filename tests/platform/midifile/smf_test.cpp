/*
 * Checks ParseSmf, which turns the bytes of a standard MIDI file into an SmfFile of tracks and
 * events, without touching the disk. The tests build input with SmfTrackWriter and SmfBytes, then
 * patch or cut the bytes by position where they need damage. They separate two kinds of bad input:
 * a file that merely ends too early keeps its complete events and marks the track as cut short,
 * while contradictory bytes make the whole parse fail with kErrInvalidData and a message.
 */
#include "platform/midifile/smf.h"

#include <gtest/gtest.h>

#include "tests/support/smf_writer.h"

namespace zelto {
namespace {

using test::SmfBytes;
using test::SmfTrackWriter;

// An ASSERT can be used only in a function returning void, so a failed parse is recorded with
// EXPECT and the value is returned all the same.
SmfFile ParseOk(const std::string& bytes) {
  Result<SmfFile> r = ParseSmf(bytes);
  EXPECT_TRUE(r.ok()) << r.status.message;
  return r.value;
}

TEST(SmfTest, HeaderValuesAndEventsInFileOrder) {
  SmfTrackWriter t;
  t.Tempo(500000).Wait(96).Text("Hello").Wait(10).NoteOn(2, 60, 100).Wait(20).NoteOff(2, 60).End();
  const SmfFile f = ParseOk(SmfBytes(1, 480, {t}));
  EXPECT_EQ(f.format, 1);
  EXPECT_EQ(f.declaredTracks, 1);
  EXPECT_EQ(f.division, 480);
  ASSERT_EQ(f.tracks.size(), 1u);
  const auto& e = f.tracks[0].events;
  ASSERT_EQ(e.size(), 5u);
  EXPECT_TRUE(e[0].IsTempo());
  EXPECT_EQ(e[0].Tempo(), 500000);
  EXPECT_EQ(e[1].status, kSmfMeta);
  EXPECT_EQ(e[1].metaType, kMetaText);
  EXPECT_EQ(e[1].data, "Hello");
  // delta counts from the event before, ticks from the start of the track. With the waits 96, 10
  // and 20 the ticks run 96, 106, 126.
  EXPECT_EQ(e[1].delta, 96u);
  EXPECT_EQ(e[1].ticks, 96u);
  EXPECT_EQ(e[2].status, 0x92);
  EXPECT_EQ(e[2].Channel(), 2);
  EXPECT_EQ(e[2].Command(), 0x90);
  EXPECT_EQ(e[2].Byte(0), 60);
  EXPECT_EQ(e[2].Byte(1), 100);
  EXPECT_EQ(e[2].ticks, 106u);
  EXPECT_EQ(e[3].status, 0x82);
  EXPECT_EQ(e[3].ticks, 126u);
  EXPECT_EQ(e[4].metaType, kMetaEndOfTrack);
  EXPECT_FALSE(f.tracks[0].cutShort);
}

TEST(SmfTest, RunningStatusSurvivesMetaAndSysExEvents) {
  SmfTrackWriter t;
  t.NoteOn(0, 60, 127)
      .Wait(5)
      .Running({60, 0})
      .Text("break")
      .Running({62, 127})
      .SysEx("\x7E\x7F\x06\x01\xF7");
  // Nine events in all: the two notes on channel 0 give four, and the text, the SysEx, two program
  // changes and the end of the track give five.
  t.Running({62, 0}).Channel(0xC3, {5}).Running({7}).End();
  const SmfFile f = ParseOk(SmfBytes(0, 96, {t}));
  const auto& e = f.tracks[0].events;
  ASSERT_EQ(e.size(), 9u);
  EXPECT_EQ(e[1].status, 0x90);
  // The length is given because the second byte is zero; a plain literal would be compared as one
  // byte only.
  EXPECT_EQ(e[1].data, std::string("\x3C\x00", 2));
  EXPECT_EQ(e[1].ticks, 5u);
  EXPECT_EQ(e[3].status, 0x90);
  EXPECT_EQ(e[3].Byte(0), 62);
  EXPECT_EQ(e[4].status, kSmfSysEx);
  // The data keeps the closing F7 but not the F0 that starts the event, which is found in status.
  EXPECT_EQ(e[4].data, "\x7E\x7F\x06\x01\xF7");
  EXPECT_EQ(e[5].status, 0x90);
  // A program change carries one data byte, also under running status.
  EXPECT_EQ(e[6].status, 0xC3);
  EXPECT_EQ(e[7].status, 0xC3);
  EXPECT_EQ(e[7].data, "\x07");
}

TEST(SmfTest, SystemMessagesTakeTheirOwnLength) {
  SmfTrackWriter t;
  // Each message follows a zero delta: F1 and F3 take one data byte, F2 takes two, and F6, F8 and
  // FE take none. That makes 3+4+3+2+2+2 = 16 bytes.
  t.Raw(std::string("\x00\xF1\x7F\x00\xF2\x7F\x7F\x00\xF3\x01\x00\xF6\x00\xF8\x00\xFE", 16));
  t.NoteOn(0, 60, 1).End();
  const SmfFile f = ParseOk(SmfBytes(0, 96, {t}));
  const auto& e = f.tracks[0].events;
  ASSERT_EQ(e.size(), 8u);
  EXPECT_EQ(e[0].status, 0xF1);
  EXPECT_EQ(e[1].data.size(), 2u);
  EXPECT_EQ(e[2].status, 0xF3);
  EXPECT_EQ(e[3].status, 0xF6);
  EXPECT_TRUE(e[3].data.empty());
  // With one wrong length among the system messages, the bytes after it would be read out of step
  // and the note-on would not be found here.
  EXPECT_EQ(e[6].status, 0x90);
}

TEST(SmfTest, FourByteDeltaAndLongTextAreRead) {
  const std::string longText(100000, 'x');
  SmfTrackWriter t;
  // 0x0FFFFFFF is the largest number that four bytes of seven bits each can hold. The text length,
  // 100000, is above 16383 and so takes three such bytes.
  t.Wait(0x0FFFFFFF).Text(longText).Wait(0x0FFFFFFF).End();
  const SmfFile f = ParseOk(SmfBytes(0, 96, {t}));
  const auto& e = f.tracks[0].events;
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].delta, kSmfMaxDelta);
  EXPECT_EQ(e[0].data.size(), 100000u);
  EXPECT_EQ(e[1].ticks, 2ull * kSmfMaxDelta);
}

TEST(SmfTest, EndOfTrackEndsTheTrackAndOtherChunksAreSkipped) {
  SmfTrackWriter a;
  // The second text stands inside the chunk but after the end-of-track event, so the track must
  // come out with two events, not three.
  a.Text("one").End().Text("after the end");
  SmfTrackWriter b;
  b.Text("two").End();
  std::string bytes = SmfBytes(1, 96, {a, b});
  // A chunk of an unknown type between the header and the first track.
  bytes.insert(14, "XFIH" + test::BigEndian(3, 4) + "abc");
  const SmfFile f = ParseOk(bytes);
  ASSERT_EQ(f.tracks.size(), 2u);
  EXPECT_EQ(f.tracks[0].events.size(), 2u);
  EXPECT_EQ(f.tracks[1].events[0].data, "two");
}

TEST(SmfTest, OnlyTheAnnouncedTracksAreRead) {
  SmfTrackWriter a;
  a.End();
  std::string bytes = SmfBytes(1, 96, {a, a, a});
  // Bytes 10 and 11 hold the track count, high byte first, so changing byte 11 is enough for small
  // numbers.
  bytes[11] = 2;  // the header announces two of the three
  EXPECT_EQ(ParseOk(bytes).tracks.size(), 2u);
  bytes[11] = 5;  // more announced than present: the ones present
  EXPECT_EQ(ParseOk(bytes).tracks.size(), 3u);
}

TEST(SmfTest, AFileCutShortKeepsItsCompleteEvents) {
  SmfTrackWriter t;
  t.Text("kept").Wait(10).NoteOn(0, 60, 100).Wait(10).Text("cut in the middle").End();
  const std::string whole = SmfBytes(0, 96, {t});
  // The ten bytes removed are the four of the end-of-track event and the last six of the text
  // before it. The chunk still states its full length, which shows that the file was cut.
  const SmfFile f = ParseOk(whole.substr(0, whole.size() - 10));
  ASSERT_EQ(f.tracks.size(), 1u);
  EXPECT_TRUE(f.tracks[0].cutShort);
  ASSERT_EQ(f.tracks[0].events.size(), 2u);
  EXPECT_EQ(f.tracks[0].events[1].status, 0x90);
}

TEST(SmfTest, AStatedLengthBeyondTheFileWithACompleteTrackIsNotCut) {
  SmfTrackWriter t;
  t.Text("a").End();
  std::string bytes = SmfBytes(0, 96, {t});
  // Bytes 18 to 21 hold the track's length after the 14-byte header and the chunk type. The track
  // has 9 bytes and now states 127, yet its end-of-track event is there, so nothing is missing.
  bytes[21] = '\x7F';  // track length far larger than the file
  const SmfFile f = ParseOk(bytes);
  EXPECT_FALSE(f.tracks[0].cutShort);
  EXPECT_EQ(f.tracks[0].events.size(), 2u);
}

// bytes is a std::string so that it can hold zero bytes. messagePart needs to be only a piece of
// the message, which leaves the rest of the wording free.
struct DamagedCase {
  const char* name;
  std::string bytes;
  const char* messagePart;
};

// No end-of-track event is added, so the track consists of exactly the bytes given.
std::string OneTrack(const std::string& trackBytes) {
  SmfTrackWriter t;
  t.Raw(trackBytes);
  return SmfBytes(0, 96, {t});
}

TEST(SmfTest, DamagedFilesFailWithAMessage) {
  // Literals with zeros inside carry an explicit length, without which they would stop at the
  // first zero. "abc" is a separate literal because the letters would otherwise join the hex
  // escape before them. That event states 16 bytes of text where its chunk has three left.
  const std::vector<DamagedCase> cases = {
      {"empty", "", "not a MIDI file"},
      {"text", "not a midi file", "not a MIDI file"},
      {"header cut", std::string("MThd\0\0\0\x06\0\0", 10), "header cut short"},
      {"header too short", std::string("MThd\0\0\0\x04\0\0\0\x01", 12), "header too short"},
      {"data byte first", OneTrack(std::string("\x00\x3C\x40", 3)), "data byte without a status byte"},
      {"five-byte delta", OneTrack("\x81\x81\x81\x81\x01\xFF\x2F\x00"), "longer than four bytes"},
      {"meta longer than chunk",
       OneTrack(std::string("\x00\xFF\x01\x10"
                            "abc",
                            7)),
       "runs past the end of its chunk"},
      {"status as data", OneTrack(std::string("\x00\x90\x3C\x90", 4)),
       "status byte where a data byte belongs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Result<SmfFile> r = ParseSmf(c.bytes);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.status.code, kErrInvalidData);
    EXPECT_NE(r.status.message.find(c.messagePart), std::string::npos) << r.status.message;
  }
}

TEST(SmfTest, EveryPrefixOfAFileParsesOrFailsCleanly) {
  SmfTrackWriter t;
  t.Tempo(400000).Text("@KMIDI KARAOKE FILE").Wait(100).NoteOn(1, 64, 90).Wait(3).Running({64, 0});
  // The wait of 0x4000 takes three bytes, so some prefixes end in the middle of a delta.
  t.SysEx("\x41\x10\xF7").Wait(0x4000).Text("\\Hel").End();
  const std::string whole = SmfBytes(1, 192, {t, t});
  for (std::size_t n = 0; n <= whole.size(); ++n) {
    Result<SmfFile> r = ParseSmf(std::string_view(whole).substr(0, n));
    if (r.ok()) {
      // A file header takes 14 bytes, so a prefix that parses must contain all of it. Anything
      // shorter has to fail, and with a message.
      EXPECT_GE(n, 14u);
    } else {
      EXPECT_FALSE(r.status.message.empty());
    }
  }
}

}  // namespace
}  // namespace zelto
