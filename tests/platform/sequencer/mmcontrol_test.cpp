// The control's modes, commands and notifications, on a manual output at 1000 frames a
// second (one frame is one millisecond).
#include "platform/sequencer/mmcontrol.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "tests/platform/sequencer/sequencer_fixture.h"
#include "tests/support/smf_writer.h"

namespace zelto::test {
namespace {

using MMControlTest = SequencerTest;

// Takes one control from unopened to closed again. Each step starts from the state the step before
// left, so the order of the commands matters.
TEST_F(MMControlTest, ModesThroughTheCommands) {
  EXPECT_EQ(control_->Mode(), kMciModeNotReady);
  EXPECT_EQ(control_->Position(), 0);
  EXPECT_EQ(control_->Length(), 0);
  EXPECT_EQ(control_->DeviceType(), "Sequencer");
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  EXPECT_EQ(control_->Mode(), kMciModeStop);
  EXPECT_EQ(control_->Length(), 2000);
  EXPECT_EQ(control_->Position(), 0);

  ASSERT_TRUE(control_->setCommand("Play").ok());
  EXPECT_EQ(control_->Mode(), kMciModePlay);
  output_->Render(500);
  EXPECT_EQ(control_->Position(), 500);

  ASSERT_TRUE(control_->setCommand("Pause").ok());
  EXPECT_EQ(control_->Mode(), kMciModePause);
  // The output keeps asking for frames during a pause; these 300 must not count as music.
  output_->Render(300);
  EXPECT_EQ(control_->Position(), 500) << "a pause keeps its position";
  // Notifications() hands over what has come since the last call, which is why the second cut
  // further down again expects a single entry.
  EXPECT_EQ(Notifications(), std::vector<int>{kMciNotifyAborted});

  ASSERT_TRUE(control_->setCommand("Play").ok());
  output_->Render(250);
  EXPECT_EQ(control_->Position(), 750) << "play goes on from the pause";

  // setTo only stores the target; the position moves from 750 to 1200 when Seek is given.
  control_->setTo(1200);
  ASSERT_TRUE(control_->setCommand("Seek").ok());
  EXPECT_EQ(control_->Mode(), kMciModeStop) << "a seek while playing ends playing";
  EXPECT_EQ(control_->Position(), 1200);
  EXPECT_EQ(Notifications(), std::vector<int>{kMciNotifyAborted});

  ASSERT_TRUE(control_->setCommand("Prev").ok());
  EXPECT_EQ(control_->Mode(), kMciModeStop);
  EXPECT_EQ(control_->Position(), 0);
  EXPECT_TRUE(Notifications().empty()) << "only a play reports completion";

  ASSERT_TRUE(control_->setCommand("Close").ok());
  EXPECT_EQ(control_->Mode(), kMciModeNotReady);
  EXPECT_EQ(control_->Position(), 0);
  EXPECT_EQ(control_->Length(), 0);
  EXPECT_EQ(control_->FileName(), dir_ / "song.mid") << "the file name stays after Close";
  EXPECT_EQ(control_->Command(), "Close");
}

// Opening again counts as a cut too, since it gives up the play that is running.
TEST_F(MMControlTest, EachWayOfCuttingAPlayShortReportsAborted) {
  const char* cuts[] = {"Pause", "Seek", "Prev", "Close", "Open"};
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  for (const char* cut : cuts) {
    SCOPED_TRACE(cut);
    // True only on the first pass after "Close"; the other cuts leave the device open.
    if (control_->Mode() == kMciModeNotReady) {
      ASSERT_TRUE(control_->setCommand("Open").ok());
    }
    // Gives the "Seek" pass its target. It does not rewind, so a play may start a few milliseconds
    // in, still far from the end of the song, where it would report success instead.
    control_->setTo(0);
    ASSERT_TRUE(control_->setCommand("Play").ok());
    output_->Render(10);
    control_->setCommand(cut);
    EXPECT_EQ(Notifications(), std::vector<int>{kMciNotifyAborted});
    EXPECT_NE(control_->Mode(), kMciModePlay);
  }
}

TEST_F(MMControlTest, CommandsThatChangeNothingReportNothing) {
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  ASSERT_TRUE(control_->setCommand("Play").ok());
  output_->Render(100);
  EXPECT_TRUE(control_->setCommand("play").ok()) << "letter case does not matter";
  EXPECT_EQ(control_->Mode(), kMciModePlay);
  output_->Render(100);
  EXPECT_EQ(control_->Position(), 200) << "a play while playing goes on";
  // Of these three commands only the first meets a running play. The second pause and the seek
  // from the pause find nothing to cut.
  control_->setCommand("Pause");
  control_->setCommand("Pause");
  control_->setTo(50);
  control_->setCommand("Seek");
  EXPECT_EQ(Notifications(), std::vector<int>{kMciNotifyAborted}) << "only the first pause cut a play";
}

TEST_F(MMControlTest, TheEndOfTheMusicStopsAndReportsSuccessThroughTheEventLoop) {
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  // Leaves 100 ms of music, so 99 frames must still be playing and the hundredth must reach the
  // end.
  control_->setTo(1900);
  control_->setCommand("Seek");
  control_->setCommand("Play");
  output_->Render(99);
  EXPECT_EQ(control_->Mode(), kMciModePlay);
  output_->Render(1);
  // Reads the list directly, before Notifications() collects what is waiting.
  EXPECT_TRUE(done_.empty()) << "the notification is posted, not sent from the render thread";
  EXPECT_EQ(control_->Mode(), kMciModeStop);
  EXPECT_EQ(control_->Position(), 2000);
  EXPECT_EQ(Notifications(), std::vector<int>{kMciNotifySuccessful});
  // Play at the end ends at once.
  control_->setCommand("Play");
  // No frame is rendered after this Play: with nothing left to play the stop is immediate, yet it
  // still counts as a completed play and is reported.
  EXPECT_EQ(control_->Mode(), kMciModeStop);
  EXPECT_EQ(Notifications(), std::vector<int>{kMciNotifySuccessful});
  // What the player does on completion: Prev rewinds.
  control_->setCommand("Prev");
  EXPECT_EQ(control_->Position(), 0);
  EXPECT_EQ(control_->Mode(), kMciModeStop);
}

TEST_F(MMControlTest, SeekTargetIsClampedToTheMusic) {
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  // The first pair names the type that the other braces are converted to. 4000 lies past the end
  // and -5 before the start of a 2000 ms song; 1999 and 0 are inside and stay as they are.
  for (auto [to, expected] : {std::pair{4000, 2000}, {-5, 0}, {1999, 1999}, {0, 0}}) {
    control_->setTo(to);
    EXPECT_TRUE(control_->setCommand("Seek").ok());
    EXPECT_EQ(control_->Position(), expected) << to;
    // The limit is applied by the seek and not by setTo, so the target reads back as 4000 even
    // when the position is 2000.
    EXPECT_EQ(control_->To(), to);
  }
}

TEST_F(MMControlTest, CommandsWithoutAnOpenDeviceHaveNoEffect) {
  for (const char* command : {"Play", "Pause", "Seek", "Prev"}) {
    Status s = control_->setCommand(command);
    EXPECT_EQ(s.code, kMciErrNotOpen) << command;
    EXPECT_EQ(control_->Mode(), kMciModeNotReady);
  }
  EXPECT_TRUE(control_->setCommand("Close").ok()) << "closing nothing is no failure";
  // An unknown name is reported as such even with no device open, so it takes precedence over the
  // "not open" error.
  EXPECT_EQ(control_->setCommand("Eject").code, kMciErrUnknownCommand);
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(MMControlTest, OpenFailuresComeBackWithNumberAndDescription) {
  struct Case {
    const char* what;
    std::string deviceType;
    std::string fileName;  // relative to the temporary directory; "" for none
    std::string bytes;     // written as the file unless empty
    int code;
  };
  // Each case is wrong in one respect. The WaveAudio one names a good file, so the device type is
  // the only possible reason for its refusal.
  const Case cases[] = {
      {"missing file", "Sequencer", "absent.mid", "", kErrFileNotFound},
      {"not a MIDI file", "Sequencer", "text.mid", "hello, world", kErrInvalidData},
      {"no file name", "Sequencer", "", "", kMciErrNoFileName},
      {"other device", "WaveAudio", "song.mid", TwoSecondSong(), kMciErrUnsupportedDevice},
      {"division 0", "Sequencer", "zero.mid", SmfBytes(0, 0, {SmfTrackWriter().End()}), kErrInvalidData},
  };
  // A device is open when the first case runs, which shows that a failed open also gives up the
  // device opened before. The file is used again at the end under another letter case.
  ASSERT_TRUE(OpenBytes(TwoSecondSong(), "good.mid").ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The missing file and the empty name have no bytes, so nothing is written for them.
    if (!c.bytes.empty()) dir_.Write(c.fileName, c.bytes);
    control_->setDeviceType(c.deviceType);
    // An empty name is passed on bare; joined to the directory it would become a path and no
    // longer test the missing name.
    control_->setFileName(c.fileName.empty() ? "" : dir_ / c.fileName);
    Status s = control_->setCommand("Open");
    EXPECT_EQ(s.code, c.code);
    EXPECT_FALSE(s.message.empty());
    EXPECT_EQ(control_->Mode(), kMciModeNotReady) << "a failed open leaves no device open";
  }
  control_->setDeviceType("");
  control_->setFileName(dir_ / "GOOD.MID");
  EXPECT_TRUE(control_->setCommand("Open").ok())
      << "names match without regard to case; \"\" is the sequencer";
}

TEST_F(MMControlTest, OnlyMillisecondsAsTimeFormat) {
  EXPECT_TRUE(control_->setTimeFormat(0).ok());
  // A refused format must leave the old one in place, as the next check shows.
  EXPECT_EQ(control_->setTimeFormat(8).code, kMciErrTimeFormat);
  EXPECT_EQ(control_->TimeFormat(), 0);
}

TEST_F(MMControlTest, PositionIsWhatIsHeardBehindTheOutputLatency) {
  MakeControl(1000, 100);  // 100 ms between rendering and hearing
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  control_->setCommand("Play");
  // 60 frames are rendered but the first is heard only after 100, so the position stays at 0. With
  // 90 more, 150 are rendered and 150 - 100 = 50 are heard.
  output_->Render(60);
  EXPECT_EQ(control_->Position(), 0);
  output_->Render(90);
  EXPECT_EQ(control_->Position(), 50);
  // The note at 100 ms is sent when the rendering reaches it, ahead of the position.
  ASSERT_EQ(synth_->Messages().size(), 1u);
  control_->setCommand("Pause");
  EXPECT_EQ(control_->Position(), 50) << "a pause keeps the position heard";
  // 50 ms of music remain and the last of it is heard 100 ms after it is rendered, so the end
  // comes at frame 150 and not at 50.
  control_->setTo(1950);
  control_->setCommand("Seek");
  control_->setCommand("Play");
  output_->Render(149);
  EXPECT_EQ(control_->Mode(), kMciModePlay) << "the end is reached when it is heard";
  output_->Render(1);
  EXPECT_EQ(control_->Mode(), kMciModeStop);
}

TEST_F(MMControlTest, EventsAreSentAtTheirOwnFrameThroughTempoChanges) {
  MakeControl(44100);
  SmfTrackWriter t;
  // 120 bpm for a quarter (500 ms), then 60 bpm: the second note comes 1 s after the change.
  t.Tempo(500000).At(480).Tempo(1000000).NoteOn(0, 60, 100).At(960).NoteOn(0, 62, 100).At(1000).End();
  ASSERT_TRUE(OpenBytes(SmfBytes(0, 480, {t})).ok());
  // 520 ticks of 480 to the quarter take 1083.3 ms after the change; with the first 500 ms that is
  // 1583.3, reported as 1583.
  EXPECT_EQ(control_->Length(), 1583);  // 500 ms + 520 ticks at 1 s a quarter
  control_->setCommand("Play");
  // The synth counts its frames from its own beginning, so the note frames below are taken
  // relative to the play.
  const std::int64_t start = synth_->frames;
  // The notes fall at frames 22050 and 66150, each in the middle of a 300-frame block. Sending
  // events only at block edges would miss both by 150 frames.
  output_->Render(44100 * 2, 300);  // blocks that do not fall on the events
  std::vector<std::int64_t> noteFrames;
  for (const auto& call : synth_->calls)
    if (call.kind == RecordingSynth::Kind::kMessage && call.message.Command() == 0x90)
      noteFrames.push_back(call.frame - start);
  // Tick 480 is 500 ms, or 22050 frames; tick 960 is one 1000 ms quarter later, or 44100 more.
  EXPECT_EQ(noteFrames, (std::vector<std::int64_t>{22050, 22050 + 44100}));
}

// A play that starts in the middle must sound as if the song had been played up to there. With 500
// ticks to a half-second quarter, ticks here are milliseconds.
TEST_F(MMControlTest, PlayRestoresProgramsAndControllersUpToThePosition) {
  SmfTrackWriter t;
  t.Tempo(500000).Channel(0xC0, {5}).Channel(0xB0, {7, 100}).Channel(0xE0, {0, 0x50});
  t.At(200).NoteOn(0, 60, 100).Channel(0xE0, {0, 0x60}).Channel(0xD0, {30}).Channel(0xA0, {60, 20});
  t.At(500).Channel(0xC0, {20}).Channel(0xB0, {64, 127}).Channel(0xC1, {33});
  t.At(1000).NoteOn(0, 64, 100).At(2000).End();
  ASSERT_TRUE(OpenBytes(SmfBytes(0, 500, {t})).ok());
  // 800 ms lies after the changes at 500 and before the note at 1000, so everything up to 500 must
  // be restored and nothing later.
  control_->setTo(800);
  control_->setCommand("Seek");
  control_->setCommand("Play");
  output_->Render(1);
  ASSERT_FALSE(synth_->calls.empty());
  // A release for the seek, then a reset and the state at 800 ms: no notes, the last bend.
  std::size_t reset = 0;
  while (reset < synth_->calls.size() && synth_->calls[reset].kind != RecordingSynth::Kind::kReset) ++reset;
  ASSERT_LT(reset, synth_->calls.size());
  std::vector<MidiMessage> restored;
  // Takes everything sent after the reset, so an extra message fails the test just as a missing
  // one does.
  for (std::size_t i = reset + 1; i < synth_->calls.size(); ++i) restored.push_back(synth_->calls[i].message);
  // The messages keep the order of the song, and both programs of channel 0 are sent, 5 and then
  // 20. Only the bend is reduced to its last value: 0x50 is gone and 0x60 stands where it
  // occurred. The note at 200 ms and its key pressure (0xA0) are left out.
  const std::vector<MidiMessage> expected = {Msg(0xC0, 5),  Msg(0xB0, 7, 100), Msg(0xE0, 0, 0x60),
                                             Msg(0xD0, 30), Msg(0xC0, 20),     Msg(0xB0, 64, 127),
                                             Msg(0xC1, 33)};
  EXPECT_EQ(restored, expected);
  // Then the music goes on from there: the note at 1000 ms comes after 200 frames.
  output_->Render(250);
  EXPECT_EQ(synth_->calls.back().message, Msg(0x90, 64, 100));
  // Frames are counted from the reset, which marks 800 ms; the note at 1000 ms is therefore 200
  // frames later. The next event is the end at 2000 ms, so the note is still the last call.
  EXPECT_EQ(synth_->calls.back().frame, synth_->calls[reset].frame + 200);
}

TEST_F(MMControlTest, PauseSeekAndCloseReleaseTheSoundingNotes) {
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  for (const char* command : {"Pause", "Seek", "Prev", "Close"}) {
    SCOPED_TRACE(command);
    if (control_->Mode() == kMciModeNotReady) control_->setCommand("Open");
    control_->setCommand("Play");
    output_->Render(200);
    // Counted just before the command, so that releases from earlier passes or from the start of
    // the play do not matter.
    const int before = synth_->Count(RecordingSynth::Kind::kAllNotesOff);
    control_->setCommand(command);
    // One more frame gives the rendering side the chance to carry out the release before it is
    // counted.
    output_->Render(1);
    EXPECT_EQ(synth_->Count(RecordingSynth::Kind::kAllNotesOff), before + 1);
  }
}

TEST_F(MMControlTest, NotesStillSoundingAtTheEndAreReleased) {
  SmfTrackWriter t;
  t.NoteOn(0, 60, 100).At(500).End();  // never switched off
  ASSERT_TRUE(OpenBytes(SmfBytes(0, 500, {t})).ok());
  control_->setCommand("Play");
  // Gets the calls that belong to the start of the play out of the way before counting.
  output_->Render(1);
  const int before = synth_->Count(RecordingSynth::Kind::kAllNotesOff);
  // Runs far beyond the end at 500 ms: the release must come once and not again with the blocks
  // after it.
  output_->Render(2000);
  EXPECT_EQ(synth_->Count(RecordingSynth::Kind::kAllNotesOff), before + 1);
}

TEST_F(MMControlTest, TheSilentClockKeepsTheMusicTime) {
  ManualClock clock;
  control_ = std::make_unique<MMControl>(fs_, MakeSilentBackend(clock));
  // The fixture's control has been replaced, so the new one has to be connected to done_ again.
  QObject::connect(control_.get(), &MMControl::Done, [this](int code) { done_.push_back(code); });
  EXPECT_TRUE(control_->audioWarning().empty());
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  clock.AdvanceMillis(700);
  EXPECT_EQ(control_->Position(), 0) << "time does not run before Play";
  control_->setCommand("Play");
  // 1234.567 ms have passed, and the position is rounded to the nearest millisecond, 1235, not cut
  // to 1234.
  clock.AdvanceMicros(1234567);
  EXPECT_EQ(control_->Position(), 1235);
  control_->setCommand("Pause");
  clock.AdvanceMillis(5000);
  EXPECT_EQ(control_->Position(), 1235);
  control_->setCommand("Play");
  // 1235 + 766 is 2001, just past the end. No output renders here, so the end is noticed when the
  // control is next asked.
  clock.AdvanceMillis(766);
  EXPECT_EQ(control_->Mode(), kMciModeStop) << "reading the mode finds the end";
  EXPECT_EQ(Notifications(), (std::vector<int>{kMciNotifyAborted, kMciNotifySuccessful}));
}

TEST_F(MMControlTest, StatusUpdatesComeWhileADeviceIsOpen) {
  int updates = 0;
  QObject::connect(control_.get(), &MMControl::StatusUpdate, [&] { ++updates; });
  control_->setUpdateInterval(1);
  // Runs the event loop for a fixed time, for the checks that nothing arrives; these cannot stop
  // early on a result.
  auto pumpFor = [](int millis) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < millis) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  };
  pumpFor(30);
  EXPECT_EQ(updates, 0) << "no device open";
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  EXPECT_EQ(control_->UpdateInterval(), 1);
  // Here the wait ends as soon as five updates have come. The ten seconds are only a bound for a
  // slow machine.
  QElapsedTimer timer;
  timer.start();
  while (updates < 5 && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_GE(updates, 5);
  control_->setUpdateInterval(0);
  // Cleared after the interval is switched off, so that only updates arriving from then on are
  // counted.
  updates = 0;
  pumpFor(30);
  EXPECT_EQ(updates, 0) << "an interval of 0 sends none";
}

// The interval asked for has a lower limit that depends on the mode: 10 ms while playing and 100
// ms while open but not playing. So 1 becomes 10 or 100, 20 stays 20 during a play, and 250 stays
// 250 when stopped. With no device open it is 0.
TEST_F(MMControlTest, NotificationsComeAtTheIntervalWhilePlayingAndTenASecondOtherwise) {
  control_->setUpdateInterval(1);
  EXPECT_EQ(control_->StatusIntervalMillis(), 0) << "no device open";
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  EXPECT_EQ(control_->StatusIntervalMillis(), 100) << "stopped";
  control_->setCommand("Play");
  EXPECT_EQ(control_->StatusIntervalMillis(), 10) << "playing: as often as the control sends them";
  control_->setUpdateInterval(20);
  EXPECT_EQ(control_->StatusIntervalMillis(), 20) << "playing at a longer interval";
  control_->setUpdateInterval(1);
  control_->setCommand("Pause");
  EXPECT_EQ(control_->StatusIntervalMillis(), 100) << "paused";
  control_->setCommand("Play");
  output_->Render(2000);
  // Collecting the notifications first also confirms that the play has ended by itself before the
  // stopped interval is checked.
  EXPECT_EQ(Notifications(), (std::vector<int>{kMciNotifyAborted, kMciNotifySuccessful}));
  EXPECT_EQ(control_->StatusIntervalMillis(), 100) << "after the end";
  control_->setUpdateInterval(250);
  EXPECT_EQ(control_->StatusIntervalMillis(), 250) << "a longer interval is kept";
  control_->setCommand("Close");
  EXPECT_EQ(control_->StatusIntervalMillis(), 0) << "closed";
}

TEST_F(MMControlTest, VisibleAndRefreshChangeNothingElse) {
  ASSERT_TRUE(OpenBytes(TwoSecondSong()).ok());
  control_->setVisible(false);
  // Refresh must not bring a hidden control back into view, so it comes after setVisible(false).
  control_->Refresh();
  EXPECT_FALSE(control_->Visible());
  EXPECT_EQ(control_->Mode(), kMciModeStop);
}

}  // namespace
}  // namespace zelto::test
