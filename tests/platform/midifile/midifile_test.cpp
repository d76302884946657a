/*
 * Drives the Midifile reader through its stateful interface: set a file name, open, select a
 * track, select an event, then query. Each test builds the bytes of a small file with
 * SmfTrackWriter and SmfBytes, stores them in a temporary directory and opens them from there.
 * Selections depend on one another, so the tests check both the answers in the right order of
 * calls and the error codes when a step is left out or a number is out of range.
 */
#include "platform/midifile/midifile.h"

#include <gtest/gtest.h>

#include "tests/support/smf_writer.h"
#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

using test::SmfBytes;
using test::SmfTrackWriter;

// dir_ is initialised from tmp_, and members are initialised in the order of their declaration, so
// tmp_ has to stay above dir_.
class MidifileTest : public ::testing::Test {
 protected:
  // The name is appended without a separator, so the returned path relies on dir_ ending in one.
  std::string Write(const std::string& name, const std::string& bytes) {
    tmp_.Write(name, bytes);
    return dir_ + name;
  }

  test::TempDir tmp_;
  LocalFileSystem fs_;
  std::string dir_ = tmp_.path();
};

TEST_F(MidifileTest, AnswersTheQueriesOfTheSelectedEvent) {
  SmfTrackWriter conductor;
  conductor.Tempo(550000).Wait(480).Tempo(4800000).End();
  SmfTrackWriter words;
  // Four events result: the text, the note-on, its running-status repeat with velocity 0, and the
  // end of the track.
  words.Wait(7).Text("@KMIDI KARAOKE FILE").Wait(300).NoteOn(0, 60, 90).Wait(5).Running({60, 0}).End();
  Midifile m(fs_);
  m.SetFileName(Write("song.kar", SmfBytes(1, 384, {conductor, words})));
  EXPECT_EQ(m.FileName(), dir_ + "song.kar");
  ASSERT_TRUE(m.Open().ok());
  EXPECT_EQ(m.TrackCount().value, 2);
  EXPECT_EQ(m.Division().value, 384);

  ASSERT_TRUE(m.SelectTrack(1).ok());
  EXPECT_EQ(m.EventCount().value, 3);
  ASSERT_TRUE(m.SelectEvent(2).ok());
  EXPECT_EQ(m.StatusByte().value, 255);
  EXPECT_EQ(m.MetaType().value, 81);
  EXPECT_EQ(m.DeltaTime().value, 480);
  // A tempo is stored in three bytes, so values up to 16777215 fit. 4800000 needs all three of
  // them.
  EXPECT_EQ(m.Tempo().value, 4800000);

  ASSERT_TRUE(m.SelectTrack(2).ok());
  EXPECT_EQ(m.EventCount().value, 4);
  ASSERT_TRUE(m.SelectEvent(1).ok());
  EXPECT_EQ(m.MetaType().value, 1);
  EXPECT_EQ(m.Text().value, "@KMIDI KARAOKE FILE");
  EXPECT_EQ(m.DeltaTime().value, 7);
  // An event that sets no tempo answers 0 here.
  EXPECT_EQ(m.Tempo().value, 0);
  ASSERT_TRUE(m.SelectEvent(3).ok());
  EXPECT_EQ(m.StatusByte().value, 0x90);  // running status resolved
  EXPECT_EQ(m.MetaType().value, 0);
  EXPECT_EQ(m.DeltaTime().value, 5);
  EXPECT_EQ(m.Text().value, "");
  ASSERT_TRUE(m.SelectEvent(4).ok());
  EXPECT_EQ(m.MetaType().value, 0x2F);
  EXPECT_TRUE(m.Close().ok());
}

TEST_F(MidifileTest, OperationsThatCannotApplyFail) {
  Midifile m(fs_);
  // Without a file name Open has its own error code. The calls after it fail as invalid calls
  // because no file is open.
  EXPECT_EQ(m.Open().code, kErrBadFileName);
  EXPECT_EQ(m.TrackCount().status.code, kErrInvalidCall);
  EXPECT_EQ(m.Division().status.code, kErrInvalidCall);
  EXPECT_EQ(m.SelectTrack(1).code, kErrInvalidCall);
  EXPECT_EQ(m.StatusByte().status.code, kErrInvalidCall);
  EXPECT_EQ(m.Close().code, kErrInvalidCall);

  SmfTrackWriter t;
  t.Text("x").End();
  m.SetFileName(Write("a.mid", SmfBytes(0, 96, {t})));
  ASSERT_TRUE(m.Open().ok());
  EXPECT_EQ(m.EventCount().status.code, kErrInvalidCall);  // no track selected
  EXPECT_EQ(m.SelectTrack(0).code, kErrSubscript);
  EXPECT_EQ(m.SelectTrack(2).code, kErrSubscript);
  ASSERT_TRUE(m.SelectTrack(1).ok());
  EXPECT_EQ(m.Text().status.code, kErrInvalidCall);  // no event selected
  EXPECT_EQ(m.SelectEvent(0).code, kErrSubscript);
  // The track holds the text and the end-of-track event, so 2 is the last valid number and 3 is
  // the first one past it.
  EXPECT_EQ(m.SelectEvent(3).code, kErrSubscript);
  ASSERT_TRUE(m.SelectEvent(2).ok());
  // Selecting a track again clears the event selection.
  ASSERT_TRUE(m.SelectTrack(1).ok());
  EXPECT_EQ(m.DeltaTime().status.code, kErrInvalidCall);
  ASSERT_TRUE(m.Close().ok());
  EXPECT_EQ(m.EventCount().status.code, kErrInvalidCall);
}

TEST_F(MidifileTest, OpenFailsForAMissingOrDamagedFileAndClosesTheFileBefore) {
  SmfTrackWriter t;
  t.End();
  Midifile m(fs_);
  m.SetFileName(Write("good.mid", SmfBytes(0, 96, {t})));
  ASSERT_TRUE(m.Open().ok());

  m.SetFileName(dir_ + "missing.mid");
  EXPECT_EQ(m.Open().code, kErrFileNotFound);
  // The good file was open until now. A failed Open must not leave it in place, or later queries
  // would answer for a file other than the one named.
  EXPECT_FALSE(m.IsOpen());

  m.SetFileName(Write("bad.mid", "RIFF....not midi"));
  const Status s = m.Open();
  EXPECT_EQ(s.code, kErrInvalidData);
  EXPECT_NE(s.message.find("bad.mid"), std::string::npos);
  EXPECT_EQ(m.TrackCount().status.code, kErrInvalidCall);
}

TEST_F(MidifileTest, ADamagedSetTempoEventFailsItsTempoQuery) {
  SmfTrackWriter t;
  // A set-tempo event needs three data bytes and this one has two. The file still opens and the
  // event can be selected; just the tempo query reports the damage.
  t.Meta(0x51, "\x07\xA1").End();
  Midifile m(fs_);
  m.SetFileName(Write("t.mid", SmfBytes(0, 96, {t})));
  ASSERT_TRUE(m.Open().ok());
  ASSERT_TRUE(m.SelectTrack(1).ok());
  ASSERT_TRUE(m.SelectEvent(1).ok());
  EXPECT_EQ(m.MetaType().value, 81);
  EXPECT_EQ(m.Tempo().status.code, kErrInvalidData);
}

TEST_F(MidifileTest, TheDivisionIsTheStoredField) {
  SmfTrackWriter t;
  t.End();
  std::string bytes = SmfBytes(0, 0, {t});
  // Bytes 12 and 13 hold the division: they follow the chunk type (4), its length (4), the format
  // (2) and the track count (2).
  bytes[12] = '\xE7';  // SMPTE: -25 frames, 40 ticks a frame
  bytes[13] = '\x28';
  Midifile m(fs_);
  m.SetFileName(Write("smpte.mid", bytes));
  ASSERT_TRUE(m.Open().ok());
  // The field comes back as an unsigned 16-bit number, 59176, and not as the negative value its
  // top bit would give in a signed one.
  EXPECT_EQ(m.Division().value, 0xE728);
}

}  // namespace
}  // namespace zelto
