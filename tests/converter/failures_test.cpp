// Failed steps of the conversion pass: their class, the retry where one is allowed, and what
// stays on disk.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "tests/converter/conversion_fixture.h"

namespace zelto::test {
namespace {

using FailuresTest = ConversionTest;

// The program change and the end of track are part of count, so the loop adds count - 2 events.
// Running status leaves out the repeated status byte, which keeps tracks of tens of thousands of
// events small.
std::string ManyEvents(int count) {
  SmfTrackWriter t;
  t.Channel(0xC0, {0});
  for (int i = 1; i < count - 1; ++i) t.Running({0});
  t.End();
  return t.Bytes();
}

// A failure cured by a retry reaches the handler but is not in the outcome: r.failure stays empty
// and the file is converted as usual.
TEST_F(FailuresTest, AMissingFileIsAnOpeningFailureThatCanBeRetried) {
  // The user puts the file back before answering Retry.
  const FailureHandler retryOnce = [this](const ConversionFailure& f) {
    failures.push_back(f);
    // The file has to exist before kRetry is returned, since the next attempt opens the same path
    // again.
    tmp.Write("late.kar", KaraokeFile({{10, "\\a"}}));
    return FailureAnswer::kRetry;
  };
  const ConversionOutcome r = converter.Converti(tmp / "late.kar", tmp.path(), "late", retryOnce);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].kind, FailureClass::kOpening);
  EXPECT_EQ(failures[0].status.code, kErrFileNotFound);
  EXPECT_TRUE(r.recognised);
  EXPECT_FALSE(r.failure);
  EXPECT_TRUE(tmp.Exists("late.zlt"));
}

// No answers are queued, so the fixture's handler cancels each of these failures and the pass ends
// at the first one.
TEST_F(FailuresTest, FailuresBeforeTheZltFileIsCreatedLeaveNoFile) {
  struct Case {
    const char* name;
    std::string bytes;
    int code;
  };
  // The set-tempo event carries one data byte where the format demands three. The last case has
  // 32768 events, one more than a signed 16-bit count can hold.
  const std::vector<Case> cases = {
      {"not a MIDI file", "RIFF, but not MIDI", kErrInvalidData},
      {"no track to read the tempo map from", SmfBytes(1, 480, {}), kErrSubscript},
      {"a damaged set-tempo event", SmfBytes(1, 480, {SmfTrackWriter().Meta(0x51, "\x07").End()}),
       kErrInvalidData},
      {"more events in the first track than a count holds",
       SmfBytes(1, 480, {SmfTrackWriter().Raw(ManyEvents(32768))}), kErrOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder belongs to the fixture and is shared by the cases; without this the second case
    // would count two failures.
    failures.clear();
    const ConversionOutcome r = Convert(c.bytes);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].kind, FailureClass::kOpening);
    EXPECT_EQ(failures[0].status.code, c.code);
    // This must stop the test when it fails, because the next line dereferences the optional.
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(r.failure->kind, FailureClass::kOpening);
    EXPECT_FALSE(r.recognised);
    EXPECT_FALSE(tmp.Exists("song.zlt"));
    EXPECT_FALSE(reader.IsOpen());
  }
}

// Unlike an opening failure, a failure here comes after the output file was started, so a partial
// file remains on disk with the lines produced so far.
TEST_F(FailuresTest, FailuresOfTheTrackPassAreConversionFailuresWithoutRetry) {
  SmfTrackWriter zeroDivision;
  zeroDivision.Text("@KMIDI KARAOKE FILE").End();
  SmfTrackWriter hugeDeltas;
  // Eight of these deltas add up to 2,147,483,640, which is still seven below the largest signed
  // 32-bit value. The ninth takes the position past it.
  for (int i = 0; i < 9; ++i) hugeDeltas.Wait(0x0FFFFFFF).NoteOn(0, 60, 1);
  hugeDeltas.End();
  SmfTrackWriter zeroTempo;
  // The tag and the zero tempo share tick 0. The expected file has no *VER line, so the pass
  // already fails at the tag and not at the syllable ten ticks later.
  zeroTempo.Text("@KMIDI KARAOKE FILE").Meta(0x51, std::string(3, '\0')).Wait(10).Text("\\a").End();
  struct Case {
    const char* name;
    std::string bytes;
    int code;
    std::string zlt;  // what the file holds afterwards
  };
  const std::string line1 = "Sorvalindo1.0 - converted from a MIDI karaoke file by Zelto Player\r\n";
  const std::vector<Case> cases = {
      {"a division of 0 at the first text event", SmfBytes(0, 0, {zeroDivision}), kErrDivisionByZero, line1},
      {"tick positions beyond 32 bits", SmfBytes(1, 480, {SmfTrackWriter().End(), hugeDeltas}), kErrOverflow,
       line1},
      {"more events in a track than a count holds",
       SmfBytes(
           1, 480,
           {SmfTrackWriter().Text("@KMIDI KARAOKE FILE").End(), SmfTrackWriter().Raw(ManyEvents(40000))}),
       kErrOverflow, line1 + "*VERadConv 4.1.11\r\n*DA09/03/24\r\n"},
      {"a tempo of 0 in force at the first text event", SmfBytes(0, 480, {zeroTempo}), kErrDivisionByZero,
       line1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failures.clear();
    // Two Retry answers are queued so that a wrongly repeated pass would show up as a second
    // recorded failure instead of being cancelled by an empty queue. Assigning also drops the
    // answer left over from the case before.
    answers = {FailureAnswer::kRetry, FailureAnswer::kRetry};
    const ConversionOutcome r = Convert(c.bytes);
    ASSERT_EQ(failures.size(), 1u);  // told once; the Retry answer is not taken
    EXPECT_EQ(failures[0].kind, FailureClass::kConversion);
    EXPECT_EQ(failures[0].status.code, c.code);
    ASSERT_TRUE(r.failure);
    EXPECT_FALSE(r.recognised);
    EXPECT_EQ(tmp.Read("song.zlt"), c.zlt);
    EXPECT_FALSE(reader.IsOpen());
    // The same converter runs the next case, so a failed pass must not leave its output marked as
    // open.
    EXPECT_EQ(converter.Stato().FileUscita, 0);
  }
}

// The division is needed only to turn the position of a text event into a time. With notes alone
// that never happens, so 0 does no harm.
TEST_F(FailuresTest, ADivisionOfZeroWithoutTextEventsIsNoFailure) {
  SmfTrackWriter t;
  t.NoteOn(0, 60, 1).Wait(10).NoteOff(0, 60).End();
  const ConversionOutcome r = Convert(SmfBytes(0, 0, {t}));
  EXPECT_FALSE(r.failure);
  EXPECT_FALSE(r.recognised);
}

TEST_F(FailuresTest, AWriteRefusedOnceIsAWriteFailureThatCanBeRetried) {
  // The last argument limits the fault to one refusal, which lets the write after the Retry go
  // through.
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, ".zlt", kErrPermissionDenied, 1);
  answers = {FailureAnswer::kRetry};
  const ConversionOutcome r = Convert(KaraokeFile({{10, "\\a"}}));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].kind, FailureClass::kWrite);
  EXPECT_EQ(failures[0].status.code, kErrPermissionDenied);
  EXPECT_TRUE(r.recognised);
  // One page line and one step: the retried write delivers the whole file, with nothing missing or
  // doubled.
  EXPECT_EQ(EventLines().size(), 2u);
}

TEST_F(FailuresTest, ACancelledWriteFailureLeavesTheOldFile) {
  tmp.Write("song.zlt", "old content");
  // No count is given and no answer is queued: the write is refused and the handler cancels. The
  // earlier file must survive, because a failed atomic write does not touch its target.
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, ".zlt", kErrDiskFull);
  const ConversionOutcome r = Convert(KaraokeFile({{10, "\\a"}}));
  ASSERT_TRUE(r.failure);
  EXPECT_EQ(r.failure->kind, FailureClass::kWrite);
  EXPECT_EQ(tmp.Read("song.zlt"), "old content");
  EXPECT_FALSE(reader.IsOpen());
}

// A full disk: a write that needs room fails, an empty file still fits.
class FullDisk : public FaultyFileSystem {
 public:
  int failuresLeft = 0;  // -1: full for good

  // Both kinds of write draw on the same counter, so a test need not know which one the converter
  // uses to put the file in place.
  Status WriteFileAtomic(const std::string& p, const std::string& bytes) override {
    if (Full(bytes)) return Status::Fail(kErrDiskFull, "disk full");
    return FaultyFileSystem::WriteFileAtomic(p, bytes);
  }
  Status WriteFile(const std::string& p, const std::string& bytes) override {
    if (Full(bytes)) return Status::Fail(kErrDiskFull, "disk full");
    return FaultyFileSystem::WriteFile(p, bytes);
  }

 private:
  // Asking has a side effect, so each write may call this only once. Empty content is let through
  // before the counter is looked at and uses up no failure. With failuresLeft at 1 the first write
  // with content fails and the second succeeds; -1 is never decremented and fails them all.
  bool Full(const std::string& bytes) {
    if (bytes.empty() || failuresLeft == 0) return false;
    if (failuresLeft > 0) --failuresLeft;
    return true;
  }
};

TEST_F(FailuresTest, AFullDiskWhenTheFileIsPutInPlaceIsAWriteFailureThatCanBeRetried) {
  const struct {
    const char* what;
    int diskFullFor;  // writes that fail; -1: all
    std::deque<FailureAnswer> answers;
    std::size_t told;
    bool recognised;
  } cases[] = {
      {"room is made before Retry", 1, {FailureAnswer::kRetry}, 1, true},
      {"the user cancels", -1, {}, 1, false},
      {"still full after a Retry, then cancelled",
       -1,
       {FailureAnswer::kRetry, FailureAnswer::kCancel},
       2,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture's reader and converter are bound to its own file system, so each case builds a
    // set around this disk.
    FullDisk disk;
    Midifile midi{disk};
    KarConverter conv{midi, disk, [] { return CivilDate{9, 3, 2024}; }};
    tmp.Write("song.kar", KaraokeFile({{10, "\\a"}}));
    tmp.Write("song.zlt", "old content");
    // Set only once the source and the old file are in place, so the failures are spent on the
    // converter's writes.
    disk.failuresLeft = c.diskFullFor;
    failures.clear();
    answers = c.answers;
    const ConversionOutcome r = conv.Converti(tmp / "song.kar", tmp.path(), "song", Handler());
    // In the last case the first failure is answered with Retry, the second attempt fails too and
    // is cancelled, which makes two.
    ASSERT_EQ(failures.size(), c.told);
    for (const ConversionFailure& f : failures) {
      EXPECT_EQ(f.kind, FailureClass::kWrite);
      EXPECT_EQ(f.status.code, kErrDiskFull);
    }
    EXPECT_EQ(r.recognised, c.recognised);
    EXPECT_EQ(r.failure.has_value(), !c.recognised);
    if (c.recognised) {
      // The syllable at 10 has a gap of 11 from -1, so the page is shown at 0 and its step stays
      // at 10.
      EXPECT_EQ(EventLines(), (std::vector<std::string>{"0000001a", "00010021"}));
    } else {
      EXPECT_EQ(tmp.Read("song.zlt"), "old content");  // a write the user gave up is not tried again
    }
    EXPECT_FALSE(midi.IsOpen());
    EXPECT_EQ(conv.Stato().FileUscita, 0);
  }
}

TEST_F(FailuresTest, AMissingDirectoryIsAWriteFailureBeforeAnythingIsConverted) {
  const std::string source = tmp / "song.kar";
  tmp.Write("song.kar", KaraokeFile({{10, "\\a"}}));
  const std::string target = tmp / "gone/";
  const FailureHandler makeItAndRetry = [&](const ConversionFailure& f) {
    failures.push_back(f);
    // Creating the directory inside the handler lets the retry find it; the source file was
    // readable all along, hence a write failure and not an opening one.
    std::filesystem::create_directory(target);
    return FailureAnswer::kRetry;
  };
  const ConversionOutcome r = converter.Converti(source, target, "song", makeItAndRetry);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].kind, FailureClass::kWrite);
  EXPECT_EQ(failures[0].status.code, kErrPathNotFound);
  EXPECT_TRUE(r.recognised);
  EXPECT_TRUE(tmp.Exists("gone/song.zlt"));
}

TEST_F(FailuresTest, AConversionFlushesTheDiskAtMostTwice) {
  // Each atomic write or copy flushes the file and its directory; a plain write, a rename and
  // a replacement flush once.
  const ConversionOutcome r = Convert(KaraokeFile({{10, "\\Hel"}, {12, "lo"}, {30, "\\Bye"}}));
  ASSERT_TRUE(r.recognised);
  const int flushes = 2 * fs.Calls(FsOp::kWriteFileAtomic) + 2 * fs.Calls(FsOp::kCopy) +
                      fs.Calls(FsOp::kWriteFile) + fs.Calls(FsOp::kRename) + fs.Calls(FsOp::kReplace);
  // One atomic write already costs 2, so any further write, copy or rename in a conversion would
  // break this limit.
  EXPECT_LE(flushes, 2);
  EXPECT_EQ(EventLines().size(), 5u);  // two pages, three steps: the whole file is there
}

// Leaving out the handler has the same effect as answering Cancel: the failure is returned in the
// outcome.
TEST_F(FailuresTest, WithoutAHandlerTheFirstFailureEndsThePass) {
  tmp.Write("x.kar", "junk");
  const ConversionOutcome r = converter.Converti(tmp / "x.kar", tmp.path(), "x");
  ASSERT_TRUE(r.failure);
  EXPECT_EQ(r.failure->kind, FailureClass::kOpening);
}

TEST_F(FailuresTest, HugeTextsAndDeltasConvertWithoutTrouble) {
  SmfTrackWriter words;
  // 0x0FFFFFFF is the largest delta a four-byte MIDI length can hold. No tempo is set, so the
  // default of 120 beats per minute gives the 96 ticks a tenth.
  words.Text("@KMIDI KARAOKE FILE").Wait(0x0FFFFFFF).Text("\\" + std::string(100000, 'w')).End();
  const ConversionOutcome r = Convert(SmfBytes(1, 480, {SmfTrackWriter().End(), words}));
  EXPECT_FALSE(r.failure);
  EXPECT_TRUE(r.recognised);
  const std::vector<std::string> lines = EventLines();
  // The gap is far above 100, yet no blank page is written, because there are no earlier words to
  // clear.
  ASSERT_EQ(lines.size(), 2u);
  // 268,435,455 ticks at 96 a tenth: 2,796,202.66 tenths, shown 20 earlier.
  EXPECT_EQ(lines[0], "279618301" + std::string(100000, 'w'));
  // The time is rounded to 2,796,203, followed by kind 02 and the count of 100,000 characters.
  EXPECT_EQ(lines[1], "279620302100000");
}

}  // namespace
}  // namespace zelto::test
