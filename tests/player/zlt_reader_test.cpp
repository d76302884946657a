/*
 * Checks the reading of a karaoke file from its signature line to the events, labels and messages
 * it leaves behind. The fixture writes a file into a temporary directory, and LeggiZlt reads it
 * through a file system that can be told to fail. Results land in the global timeline and in the
 * labels; messages go to ScriptedUi and window updates to RecordingHooks. Three kinds of failure
 * are kept apart: a missing or foreign file, a failed opening and a failed read. Each has its own
 * text.
 */
#include "player/zlt_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/timeline.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_dir.h"

namespace zelto {

// Found by the test framework's printer through the type's namespace.
[[maybe_unused]] static void PrintTo(const Evento& e, std::ostream* os) {
  *os << "{" << e.Tempo << ", " << e.Tipo << ", \"" << e.Testo << "\"}";
}

namespace {

using test::FaultyFileSystem;
using test::FsOp;

// Writes each change to the window as text into one list, so a test can compare the calls and
// their order at once. Asking for the menu state is not recorded.
struct RecordingHooks : KaraokeWindowHooks {
  std::vector<std::string> calls;
  bool visInfo = true;
  void AbilitaFunzioni() override { calls.push_back("AbilitaFunzioni"); }
  bool MnuVisInfoEnabled() const override { return visInfo; }
  void SetMnuVisInfoEnabled(bool enabled) override {
    visInfo = enabled;
    calls.push_back(enabled ? "mnuVisInfo on" : "mnuVisInfo off");
  }
  void SetToolbarButtonEnabled(int button, bool enabled) override {
    calls.push_back("button " + std::to_string(button) + (enabled ? " on" : " off"));
  }
};

// Expected after a successful read and after a failed one alike, so the window never keeps
// controls that belong to the song before.
const std::vector<std::string> kHookCalls = {"mnuVisInfo off", "button 2 off", "AbilitaFunzioni"};
const std::string kLongPage =
    "This Karaoke contains some pages with more than 4 text lines!\r\n\r\n"
    "The song words may result incomplete: please edit the ZLT file to correct this problem.";

class ZltReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AzzeraTimeline();
    // Leftovers of an earlier song: a current event and five old labels. A read that forgets to
    // reset them is caught by the checks for 0 and empty labels.
    EventoCorrente = 7;
    labels = InfoLabels{"old", "old", "old", "old", "old"};
  }
  // Writes the song file (lines joined by CR LF) and reads it.
  bool ReadLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    return ReadBytes(bytes);
  }
  // Forgets the hooks and messages of the read before, so a test may read several files and check
  // each alone. The file is written as ".zlt" while the reader's messages say ".ZLT": the name
  // must be found whatever its case.
  bool ReadBytes(const std::string& bytes) {
    dir.Write("song.zlt", bytes);
    hooks.calls.clear();
    ui.shown.clear();
    return LeggiZlt(fs, ui, hooks, labels, base);
  }
  // Events are stored from index 1, so the copy skips element 0 and takes TotaleEventi entries,
  // not the whole capacity.
  std::vector<Evento> Events() const {
    return std::vector<Evento>(Eventi.begin() + 1, Eventi.begin() + 1 + TotaleEventi);
  }

  test::TempDir dir;
  FaultyFileSystem fs;
  test::ScriptedUi ui;
  RecordingHooks hooks;
  InfoLabels labels;
  std::string base = dir / "song";
};

// Text after the signature on the first line is allowed. The labels must come out empty, not with
// the "old" values of the fixture.
TEST_F(ZltReaderTest, ASignatureAloneIsAnEmptySong) {
  ASSERT_TRUE(ReadLines({"Sorvalindo1.0 and a credit"}));
  EXPECT_EQ(TotaleEventi, 0);
  EXPECT_EQ(EventoCorrente, 0);
  EXPECT_EQ(labels, InfoLabels{});
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(hooks.calls, kHookCalls);
}

TEST_F(ZltReaderTest, EventLinesBecomeEventsInFileOrder) {
  // The first five characters are the time, the next two the type and the rest the text:
  // "00123026" is 123, type 2, "6". Comments, blank lines and "*" lines give no event, nor do
  // types 3 and 99.
  ASSERT_TRUE(ReadLines({
      "Sorvalindo1.0",
      "; a comment",
      "",
      "*ALAlbum",
      "*",
      "*XXunknown",
      "0010301Hello $Eworld",
      "00123026",
      "001300213",
      "Hello",
      "12",
      "0014003ignored",
      "0014099ignored",
      "  12 01Spaced",
      "0015000kept without effect",
      "00100",
      "0009002",
  }));
  // Short or odd lines still count: "Hello" has no number in its first seven characters and
  // becomes time 0, type 0. Times are not sorted, so 90 stays behind 100.
  const std::vector<Evento> expected = {
      {103, 1, "Hello \r\nworld"},
      {123, 2, "6"},
      {130, 2, "13"},
      {0, 0, ""},
      {12, 0, ""},
      {12, 1, "Spaced"},
      {150, 0, "kept without effect"},
      {100, 0, ""},
      {90, 2, ""},
  };
  EXPECT_EQ(Events(), expected);
  EXPECT_TRUE(ui.shown.empty());
}

// A repeated tag replaces the earlier one. In title, author and maker each "&" is doubled, so that
// a label shows it instead of taking it for an access mark; "&&" therefore becomes four. The
// version is stored unchanged.
TEST_F(ZltReaderTest, HeaderTagsFillTheInformationLabels) {
  ASSERT_TRUE(ReadLines({"Sorvalindo1.0", "*TIFirst", "*TIRock & Roll", "*AUA&B", "*BYMe && you", "*VEv1 & 2",
                         "*DA01/02/03", "*tilower is no tag"}));
  EXPECT_EQ(labels.lblTitolo, "Rock && Roll");
  EXPECT_EQ(labels.lblAutore, "A&&B");
  EXPECT_EQ(labels.lblKaraokeBy, "Me &&&& you");
  EXPECT_EQ(labels.lblVersione, "v1 & 2");
  EXPECT_EQ(labels.lblData, "01/02/03");
  EXPECT_EQ(TotaleEventi, 0);
}

// One of the two alone, or with the other empty, leaves both labels blank. The order of the tags
// in the file does not matter.
TEST_F(ZltReaderTest, VersionAndDateShowOnlyTogether) {
  const struct {
    std::vector<std::string> tags;
    std::string version, date;
  } cases[] = {
      {{"*VEZelto"}, "", ""},
      {{"*VEZelto", "*DA"}, "", ""},
      {{"*DA01/01/01"}, "", ""},
      {{"*DA01/01/01", "*VEZelto"}, "Zelto", "01/01/01"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = {"Sorvalindo1.0"};
    lines.insert(lines.end(), c.tags.begin(), c.tags.end());
    ASSERT_TRUE(ReadLines(lines));
    EXPECT_EQ(labels.lblVersione, c.version);
    EXPECT_EQ(labels.lblData, c.date);
  }
}

// Pages are cut after the fourth line, and breaks left at the end are removed too, so "a$Eb$E$E"
// keeps two lines and "$E$E" becomes empty. Two pages are too long here, but the user is told
// once.
TEST_F(ZltReaderTest, PagesAreCutToFourLinesWithOneWarningPerFile) {
  ASSERT_TRUE(ReadLines({"Sorvalindo1.0", "0000101a$Eb$Ec$Ed$Ee", "0000201x$Ey$Ez$Ew$Ev$Eu",
                         "0000301a$Eb$E$E", "0000401$E$E", "0000501one$Etwo$Ethree$Efour"}));
  ASSERT_EQ(TotaleEventi, 5);
  EXPECT_EQ(Eventi[1].Testo, "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(Eventi[2].Testo, "x\r\ny\r\nz\r\nw");
  EXPECT_EQ(Eventi[3].Testo, "a\r\nb");
  EXPECT_EQ(Eventi[4].Testo, "");
  EXPECT_EQ(Eventi[5].Testo, "one\r\ntwo\r\nthree\r\nfour");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kLongPage);
  EXPECT_EQ(ui.shown[0].style, 48);
  EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");

  ASSERT_TRUE(ReadLines({"Sorvalindo1.0", "0000101a$Eb$Ec$Ed$Ee"}));
  EXPECT_EQ(ui.shown.size(), 1u) << "the next file warns again";
}

// When the first of at least three events is at 0 and the second later than 20, the first moves to
// 20 tenths before the second: 35 - 20 = 15, and 21 - 20 = 1. Otherwise the times stay.
TEST_F(ZltReaderTest, LeadInMovesAFirstEventAtZero) {
  const struct {
    std::vector<std::string> events;
    std::int32_t first;
  } cases[] = {
      {{"0000001a", "0003502b", "0004002c"}, 15},
      {{"0000001a", "0002002b", "0004002c"}, 0},  // 20 is not more than 20
      {{"0000001a", "0002102b", "0004002c"}, 1},
      {{"0000001a", "0003502b"}, 0},              // two events are not enough
      {{"0000501a", "0003502b", "0004002c"}, 5},  // only a first event at 0 moves
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = {"Sorvalindo1.0"};
    lines.insert(lines.end(), c.events.begin(), c.events.end());
    ASSERT_TRUE(ReadLines(lines));
    EXPECT_EQ(Eventi[1].Tempo, c.first) << c.events[1];
  }
}

// The message for a missing file names the path that was asked for. The window is updated here
// too, although nothing was read.
TEST_F(ZltReaderTest, MissingFileAndWrongSignatureHaveTheirOwnMessages) {
  dir.Write("other.zlt", "Sorvalindo1.0\r\n");
  ASSERT_FALSE(LeggiZlt(fs, ui, hooks, labels, dir / "missing"));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text,
            "Can't find or open the Karaoke file (" + dir / "missing" + ".ZLT) for this song!!!");
  EXPECT_EQ(ui.shown[0].style, 16);
  EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");
  EXPECT_EQ(hooks.calls, kHookCalls);

  // The signature must match in case, length and spacing. An empty first line counts as a wrong
  // signature, while a file with no bytes at all is a read failure.
  for (const char* first : {"sorvalindo1.0", "Sorvalindo1.", "", "Sorvalindo 1.0"}) {
    // The event on the second line must not be stored: the signature is checked before anything
    // else is taken from the file.
    EXPECT_FALSE(ReadLines({first, "0000101a"})) << first;
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "That's not a Sorvalindo1.0 file!");
    EXPECT_EQ(ui.shown[0].style, 16);
    EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");
    EXPECT_EQ(TotaleEventi, 0);
    EXPECT_EQ(hooks.calls, kHookCalls);
  }
}

TEST_F(ZltReaderTest, ReadFailuresSayErrorReading) {
  const std::string message = "Error reading " + base + ".ZLT!";
  // Seven characters of time and type come first, so the text has 32767 letters before its "$E",
  // one position more than a 16-bit number can hold.
  const std::string longPage = "0000101" + std::string(32767, 'x') + "$Eb";  // "$E" at 32768 of the text
  const std::string longTitle = "*TI" + std::string(32770, 'x') + "&";
  const struct {
    const char* what;
    std::string bytes;
    // Events stored before the failure stay. The long page counts itself, since its event is
    // already stored when the replacement fails; a title adds none.
    int storedBefore;
  } cases[] = {
      {"empty file", "", 0},
      {"time past 32 bits", "Sorvalindo1.0\r\n0000101a\r\n9E+9901b\r\n", 1},
      {"page too long for the replacement", "Sorvalindo1.0\r\n" + longPage + "\r\n", 1},
      {"title too long for the replacement", "Sorvalindo1.0\r\n" + longTitle + "\r\n", 0},
  };
  // "9E+99" fills the five characters of the time and is read as a number with an exponent, far
  // beyond 32 bits, so the line fails instead of storing a wrapped time.
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadBytes(c.bytes)) << c.what;
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].text, message) << c.what;
    EXPECT_EQ(ui.shown[0].style, 0) << c.what;
    EXPECT_EQ(ui.shown[0].title, "Zelto Player 98") << c.what;
    EXPECT_EQ(TotaleEventi, c.storedBefore) << c.what;
    EXPECT_EQ(hooks.calls, kHookCalls) << c.what;
  }
}

// The warning about long pages is not lost when a later line ends the read, and it comes before
// the error.
TEST_F(ZltReaderTest, AFailureAfterALongPageShowsBothMessages) {
  EXPECT_FALSE(ReadLines({"Sorvalindo1.0", "0000101a$Eb$Ec$Ed$Ee", "9E+9901x"}));
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, kLongPage);
  EXPECT_EQ(ui.shown[1].text, "Error reading " + base + ".ZLT!");
  EXPECT_EQ(TotaleEventi, 1);
}

// One line more than the 32750 events the timeline can hold: the read fails at the extra one and
// the others stay counted.
TEST_F(ZltReaderTest, TheEventAfterTheLastCapacityFailsTheRead) {
  std::string bytes = "Sorvalindo1.0\r\n";
  for (int i = 0; i < 32751; ++i) bytes += "0000102\r\n";
  EXPECT_FALSE(ReadBytes(bytes));
  EXPECT_EQ(TotaleEventi, 32750);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Error reading " + base + ".ZLT!");
  // The capacity stays for the next song.
  ASSERT_TRUE(ReadLines({"Sorvalindo1.0", "0000101a"}));
  // Reading a song of one event resets the count but does not shrink the capacity.
  EXPECT_EQ(MaxEventi, 32750);
  EXPECT_EQ(TotaleEventi, 1);
}

// An error while looking for the file is not the same as a file that is absent: both steps report
// a failed opening, not the message for a missing song.
TEST_F(ZltReaderTest, OpenFailuresSayErrorOpening) {
  dir.Write("song.zlt", "Sorvalindo1.0\r\n");
  for (FsOp op : {FsOp::kFileExists, FsOp::kReadFile}) {
    fs.fault = FaultyFileSystem::Fail(op, ".ZLT", kErrDiskNotReady);
    ui.shown.clear();
    hooks.calls.clear();
    EXPECT_FALSE(LeggiZlt(fs, ui, hooks, labels, base));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Error opening " + base + ".ZLT!");
    EXPECT_EQ(ui.shown[0].style, 0);
    EXPECT_EQ(ui.shown[0].title, "Zelto Player 98");
    EXPECT_EQ(hooks.calls, kHookCalls);
  }
}

// One call both opens and reads the file, so the error code decides the wording: a device error
// means the file was already open, while the other codes listed mean it never opened.
TEST_F(ZltReaderTest, AFailureOnceTheFileIsOpenIsAReadFailure) {
  const struct {
    const char* what;
    int code;  // 0: the song file leads to a file whose first read fails on this machine
    const char* message;
  } cases[] = {
      {"the disk fails while the file is read", 0, "Error reading "},
      {"the drive fails while the file is read", kErrDeviceIo, "Error reading "},
      {"the drive is not ready", kErrDiskNotReady, "Error opening "},
      {"no permission", kErrPermissionDenied, "Error opening "},
      {"gone between the test and the opening", kErrFileNotFound, "Error opening "},
  };
  for (const auto& c : cases) {
    // Clears the name for each case. The symlink call fails if the name exists, and a later Write
    // would go through the link left by the first case; remove takes away the link, not its
    // target.
    std::filesystem::remove(dir / "song.zlt");
    if (c.code == 0) {
      ASSERT_EQ(::symlink("/proc/self/mem", (dir / "song.zlt").c_str()), 0);  // address 0 is not mapped
      // No fault is injected here, so the error comes from the system itself: the link opens, but
      // reading at address 0 fails.
      fs.fault = nullptr;
    } else {
      dir.Write("song.zlt", "Sorvalindo1.0\r\n");
      fs.fault = FaultyFileSystem::Fail(FsOp::kReadFile, ".ZLT", c.code);
    }
    ui.shown.clear();
    EXPECT_FALSE(LeggiZlt(fs, ui, hooks, labels, base)) << c.what;
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].text, c.message + base + ".ZLT!") << c.what;
    EXPECT_EQ(ui.shown[0].style, 0) << c.what;
  }
}

// Both line ends are mixed in one file, and the last line has none at all but must still give its
// event. A CR left on "0000202" would show up as event text.
TEST_F(ZltReaderTest, LinesMayEndInCrLfOrABareLineFeed) {
  ASSERT_TRUE(ReadBytes("Sorvalindo1.0\n*TIT\n0000101a$Eb\n0000202\r\n0000302"));
  EXPECT_EQ(labels.lblTitolo, "T");
  const std::vector<Evento> expected = {{1, 1, "a\r\nb"}, {2, 2, ""}, {3, 2, ""}};
  EXPECT_EQ(Events(), expected);
}

}  // namespace
}  // namespace zelto
