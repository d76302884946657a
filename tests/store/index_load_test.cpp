/*
 * Runs CaricaIndice on index files written into a fresh directory and checks the song list, the
 * message boxes and the mouse pointer it leaves. Each test prepares the index, the fault in the
 * file layer and the queued answers before the call, because the load uses them while it runs. The
 * list lives in the globals gSongs and gSongCount, where slot 0 stays an empty entry and Songs()
 * returns the rest. Trouble in finding the index ends in a message; an index that is found but
 * empty, damaged or unreadable loads what it can without one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/song_index.h"
#include "tests/store/index_fixture.h"

namespace zelto {
namespace {

using namespace std::string_literals;
using test::FaultyFileSystem;
using test::FsOp;

const std::string kTitle = "Zelto Karaoke Player";
// Shared by three cases: a missing directory, a directory that cannot be tested, and an
// unavailable device. Only the last is shown with style 49.
const std::string kA =
    "Specified karaoke database directory doesn't exist or can't be accessed. If it's a removable unit, "
    "probably "
    "the current disk is wrong or not inserted: please insert the proper disk, click OK and press the F5 key "
    "or "
    "select \"Reload index\" from the File menu. If it's a hard drive, select a different directory from the "
    "Options panel.";
// Shown again for each failed try while the drive is not ready; OK tries again, Cancel leads to
// kC.
const std::string kB =
    "The karaoke database drive is not ready: if it's a removable unit please insert the karaoke disk and "
    "click on "
    "Ok.";
const std::string kC =
    "If the directory is wrong or no longer exists, select the options panel and choose the directory where "
    "you "
    "have your karaoke (or plan to store them). If the database is on a removable unit, insert the disk and "
    "press "
    "the F5 key or select \"Reload index\" from the File menu.";
const std::string kD =
    "The karaoke index file does not exist: to create a new index file press Ctrl-F5 or select \"Update "
    "index\" "
    "from the File menu.";

class CaricaIndiceTest : public test::IndexTest {
 protected:
  CaricaIndiceTest() {
    // ExpectBoxes compares with vbArrow, so the pointer must start there for "restored" to mean
    // anything.
    ui.pointer = vbArrow;
    // A list left by an earlier load, which every load empties first.
    gSongs.push_back({"stale", "t", "a", "?"});
    // Set by hand together with the extra entry: Songs() expects gSongs to hold gSongCount + 1
    // elements.
    gSongCount = 1;
  }

  // Compares every box shown so far with the expected text and style: 48 is a warning with OK
  // alone, 49 adds Cancel. Call it after the load even when no box is expected, since it also
  // checks the final pointer.
  void ExpectBoxes(const std::vector<std::pair<std::string, int>>& boxes) {
    // Must stop here on a mismatch, because the loop indexes ui.shown by the length of boxes.
    ASSERT_EQ(ui.shown.size(), boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(ui.shown[i].text, boxes[i].first) << i;
      EXPECT_EQ(ui.shown[i].style, boxes[i].second) << i;
      EXPECT_EQ(ui.shown[i].title, kTitle) << i;
      EXPECT_EQ(ui.shown[i].pointerWhileShown, vbArrow) << i;  // the pointer is restored first
    }
    EXPECT_EQ(ui.pointer, vbArrow);
  }
};

TEST_F(CaricaIndiceTest, LoadsTheEntriesInTheOrderOfTheFile) {
  // "zeta" before "alpha" shows that nothing is sorted. Only "zeta" has a song file, yet "gone"
  // loads too, so a load does not drop entries without a file. An empty value gives three empty
  // fields, not the "?" album.
  WriteIndex(
      "[Album]\r\nRock=|\r\n"
      "[Songs]\r\n"
      "zeta=Last|Someone|Rock\r\n"
      "alpha=First|Other|?\r\n"
      "empty=\r\n"
      "gone=Its file|is gone|?\r\n");
  WriteSong("zeta", {});
  CaricaIndice(services);
  ExpectBoxes({});
  EXPECT_EQ(Songs(), (std::vector<SongEntry>{{"zeta", "Last", "Someone", "Rock"},
                                             {"alpha", "First", "Other", "?"},
                                             {"empty", "", "", ""},
                                             {"gone", "Its file", "is gone", "?"}}));
  EXPECT_EQ(ui.doEventsCalls, 0);
}

TEST_F(CaricaIndiceTest, AnIndexWithoutSongsLoadsNothingWithoutAMessage) {
  // Each pass replaces the index and loads again; the single check after the loop covers the boxes
  // of all three passes.
  for (const std::string bytes : {"", "[Album]\r\n?=|\r\n", "[Songs]\r\n"}) {
    WriteIndex(bytes);
    CaricaIndice(services);
    EXPECT_EQ(gSongCount, 0) << bytes;
    EXPECT_TRUE(Songs().empty());
  }
  ExpectBoxes({});
}

TEST_F(CaricaIndiceTest, AHandEditedIndexLoadsWhatItCan) {
  // Four lines survive. Text before the section, lines without a name or equals sign and the name
  // with a NUL are dropped, and "GOOD" loses to the earlier "good". The s suffix keeps the bytes
  // after the embedded NUL, which a plain literal would cut off. The last line has no line end and
  // still counts.
  WriteIndex(
      "stray=before any section\r\n"
      "\x01\x02 binary \xff\xfe\r\n"
      "[Songs]\r\n"
      "no equals sign\r\n"
      "=no name\r\n"
      "good=T|A|Al\r\n"
      "GOOD=duplicate|is|ignored\r\n"
      "bars=only one|\r\n"s +
      std::string(100000, 'x') +
      "=long|line|?\r\n"
      "nul\0key=x\r\n"
      "last=L|M|N"s);
  CaricaIndice(services);
  ExpectBoxes({});
  const std::vector<SongEntry> songs = Songs();
  ASSERT_EQ(songs.size(), 4u);
  EXPECT_EQ(songs[0], (SongEntry{"good", "T", "A", "Al"}));
  // With one bar the author is empty and the absent album becomes "?".
  EXPECT_EQ(songs[1], (SongEntry{"bars", "only one", "", "?"}));
  EXPECT_EQ(songs[2].FileName.size(), 100000u);
  EXPECT_EQ(songs[3], (SongEntry{"last", "L", "M", "N"}));
}

TEST_F(CaricaIndiceTest, TheListStopsAtItsSixteenBitCountWhileTheIndexKeepsEverySong) {
  std::string bytes = "[Songs]\r\n";
  // Names run from k0 to k32769. The list ends at 32767 entries, the largest signed 16-bit value,
  // so its last one is k32766; the other three stay in the file only.
  for (int i = 0; i < 32770; ++i) bytes += "k" + std::to_string(i) + "=t|a|?\r\n";
  WriteIndex(bytes);
  CaricaIndice(services);
  ExpectBoxes({});
  EXPECT_EQ(gSongCount, 32767);
  EXPECT_EQ(gSongs.back().FileName, "k32766");
  EXPECT_EQ(Index(), bytes);
}

TEST_F(CaricaIndiceTest, AFileThatIsNotTextAtAllLoadsWithoutACrash) {
  std::string bytes;
  // The factor is odd, so any 256 bytes in a row hold every byte value once, NUL and line ends
  // included, and each run gets the same bytes.
  for (int i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 7919) % 256);
  WriteIndex(bytes);
  CaricaIndice(services);
  ExpectBoxes({});
  EXPECT_EQ(gSongs.size(), static_cast<std::size_t>(gSongCount) + 1);
}

TEST_F(CaricaIndiceTest, NoIndexInAnExistingDirectoryGivesMessageD) {
  CaricaIndice(services);
  ExpectBoxes({{kD, 48}});
  EXPECT_TRUE(Songs().empty());
}

TEST_F(CaricaIndiceTest, NoDirectoryGivesMessageA) {
  Config.OpenDir = dir / "missing/";
  CaricaIndice(services);
  ExpectBoxes({{kA, 48}});
  EXPECT_TRUE(Songs().empty());
}

TEST_F(CaricaIndiceTest, ADirectoryThatCannotBeTestedGivesMessageA) {
  // Both tests fail here, so the load cannot learn whether the directory exists and treats it like
  // a missing one.
  fs.fault = [](FsOp op, const std::string&) {
    return op == FsOp::kFileExists || op == FsOp::kDirectoryExists ? Status::Fail(kErrPermissionDenied, "no")
                                                                   : Status::Ok();
  };
  CaricaIndice(services);
  ExpectBoxes({{kA, 48}});
}

TEST_F(CaricaIndiceTest, AnUnavailableDeviceGivesMessageAWithOkAndCancel) {
  WriteIndex("[Songs]\r\na=T|A|?\r\n");
  fs.fault = FaultyFileSystem::Fail(FsOp::kFileExists, "zelto.zix", kErrDeviceUnavailable);
  // OK does not start another try here, unlike with a drive that is not ready: one box is shown
  // and the list stays empty.
  ui.answers = {vbOK};
  CaricaIndice(services);
  ExpectBoxes({{kA, 49}});
  EXPECT_TRUE(Songs().empty());
}

TEST_F(CaricaIndiceTest, ADriveNotReadyIsRetriedAsLongAsTheUserAnswersOk) {
  WriteIndex("[Songs]\r\na=T|A|?\r\n");
  // The final 2 limits the fault to two calls: two boxes, then the third test succeeds, which
  // makes the three calls counted below.
  fs.fault = FaultyFileSystem::Fail(FsOp::kFileExists, "zelto.zix", kErrDiskNotReady, 2);
  ui.answers = {vbOK, vbOK};
  CaricaIndice(services);
  ExpectBoxes({{kB, 49}, {kB, 49}});
  EXPECT_EQ(Songs(), (std::vector<SongEntry>{{"a", "T", "A", "?"}}));
  EXPECT_EQ(fs.Calls(FsOp::kFileExists), 3);
}

TEST_F(CaricaIndiceTest, CancelOnADriveNotReadyGivesMessageC) {
  WriteIndex("[Songs]\r\na=T|A|?\r\n");
  // Without a count the fault stays, so only the Cancel in the second box ends the retries.
  fs.fault = FaultyFileSystem::Fail(FsOp::kFileExists, "zelto.zix", kErrDiskNotReady);
  ui.answers = {vbOK, vbCancel};
  CaricaIndice(services);
  ExpectBoxes({{kB, 49}, {kB, 49}, {kC, 48}});
  EXPECT_TRUE(Songs().empty());
}

TEST_F(CaricaIndiceTest, ADriveThatBecomesUnavailableDuringTheRetryGivesMessageA) {
  int call = 0;
  // Only existence tests advance the counter. The first reports a drive not ready and the second
  // an unavailable device, so the retry has to judge its own error anew.
  fs.fault = [&call](FsOp op, const std::string&) {
    if (op != FsOp::kFileExists) return Status::Ok();
    return Status::Fail(++call == 1 ? kErrDiskNotReady : kErrDeviceUnavailable, "injected");
  };
  ui.answers = {vbOK, vbCancel};
  CaricaIndice(services);
  ExpectBoxes({{kB, 49}, {kA, 49}});
}

TEST_F(CaricaIndiceTest, AnIndexThatCannotBeReadLoadsNothing) {
  WriteIndex("[Songs]\r\na=T|A|?\r\n");
  fs.fault = FaultyFileSystem::Fail(FsOp::kReadFile, "zelto.zix", kErrPermissionDenied);
  CaricaIndice(services);
  ExpectBoxes({});
  EXPECT_TRUE(Songs().empty());
}

TEST_F(CaricaIndiceTest, TheHourglassIsShownWhileLoading) {
  WriteIndex("[Songs]\r\na=T|A|?\r\n");
  // No pointer value expected here is -1, so a read that never happened fails the test.
  int pointerDuringRead = -1;
  fs.fault = [&](FsOp op, const std::string&) {
    if (op == FsOp::kReadFile) pointerDuringRead = ui.pointer;
    return Status::Ok();
  };
  CaricaIndice(services);
  EXPECT_EQ(pointerDuringRead, vbHourglass);
  EXPECT_EQ(ui.pointer, vbArrow);
}

}  // namespace
}  // namespace zelto
