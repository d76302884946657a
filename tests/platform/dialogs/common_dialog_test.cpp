/*
 * Drives CMDialog against a scripted chooser and a recording file system, so a command can be
 * followed from the properties set beforehand to its answer without a window. Answers are queued
 * in ScriptedDialogs before a Show call; afterwards the tests read what the chooser was shown,
 * what the control's properties became and which paths reached SetCurrentDirectory. The last two
 * tests check helpers on their own: ChooserAnswer joins chosen paths into one string and
 * ParseFilter splits a filter text into entries.
 */
#include "platform/dialogs/common_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialogs/chooser_answers.h"
#include "platform/fs/file_system.h"
#include "tests/support/scripted_dialogs.h"

namespace zelto {
namespace {

using test::ScriptedDialogs;
using namespace std::string_literals;

// Records where the control moves the current directory instead of moving it.
class DirectoryRecorder : public LocalFileSystem {
 public:
  std::vector<std::string> moves;
  // Answers Ok and leaves the process alone, so an empty list means the control asked for no move.
  Status SetCurrentDirectory(const std::string& path) override {
    moves.push_back(path);
    return Status::Ok();
  }
};

TEST(CMDialog, PropertiesNotSetAgainKeepTheirLastValue) {
  ScriptedDialogs dialogs;
  DirectoryRecorder fs;
  CMDialog dlg(dialogs, fs);
  dlg.DialogTitle = "Select KAR file to be converted";
  dlg.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_EXPLORER | OFN_LONGNAMES;
  dlg.DefaultExt = "kar";
  dlg.FileName = "*.kar";
  dlg.Filter = "MIDI Karaoke file (*.kar)|*.kar|MIDI file (*.mid)|*.mid";
  dlg.FilterIndex = 1;
  dlg.MaxFileSize = 8192;
  // Queue the answer before the Show call that takes it; a call that finds none gets a cancel.
  dialogs.fileAnswers = {ScriptedDialogs::File("/songs/a.kar")};
  ASSERT_TRUE(dlg.ShowOpen());

  // The next command sets only its title and flags.
  dlg.DialogTitle = "Open a ZLT file";
  dlg.Flags = 0x281004;
  // The first command left the chosen path here, so the name is set again. The extension, filter,
  // index and size are not, and must reach the second chooser unchanged.
  dlg.FileName = "*.zlt";
  dialogs.fileAnswers = {ScriptedDialogs::File("/songs/b.zlt")};
  ASSERT_TRUE(dlg.ShowOpen());

  const auto shown = dialogs.Shown(test::ShownChooser::kFile);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].DialogTitle, "Open a ZLT file");
  EXPECT_EQ(shown[1].Flags, 0x281004u);
  EXPECT_EQ(shown[1].DefaultExt, "kar");
  EXPECT_EQ(shown[1].FileName, "*.zlt");
  EXPECT_EQ(shown[1].Filter, "MIDI Karaoke file (*.kar)|*.kar|MIDI file (*.mid)|*.mid");
  EXPECT_EQ(shown[1].FilterIndex, 1);
  EXPECT_EQ(shown[1].MaxFileSize, 8192);
  EXPECT_EQ(dlg.FileName, "/songs/b.zlt");
}

TEST(CMDialog, OpenAnswersFailuresAndTheDirectoryLeftCurrent) {
  // The s suffix keeps the text behind the first NUL; as a plain C string it would end after
  // "/in/dir".
  const std::string multi = "/in/dir\0one.zlt\0two.zlt"s;  // 23 characters, 25 with its NULs
  const struct {
    const char* what;
    Result<std::string> answer;
    // The size counts terminators too. One path needs its length plus one: the 8 characters of
    // "/a/b.zlt" fit in 9 but not in 8. Several files need their length plus two: 23 fit in 25 but
    // not in 24.
    int maxFileSize;
    int code;
    // A failed command, cancel included, leaves the pattern that was set before it.
    std::string fileName;  // after the command
    // One file gives its directory with the closing slash; several give the first part of the
    // answer, which has none.
    std::string movedTo;   // "" = the current directory stays
  } cases[] = {
      {"one file", ScriptedDialogs::File("/in/dir/one.zlt"), 256, kOk, "/in/dir/one.zlt", "/in/dir/"},
      {"a file in the root", ScriptedDialogs::File("/one.zlt"), 256, kOk, "/one.zlt", "/"},
      {"several files", ScriptedDialogs::Files("/in/dir", {"one.zlt", "two.zlt"}), 8192, kOk, multi,
       "/in/dir"},
      {"several files that just fit", Result<std::string>::Of(multi), 25, kOk, multi, "/in/dir"},
      {"several files, one character short", Result<std::string>::Of(multi), 24, kErrDialogBufferTooSmall,
       "*.zlt", ""},
      {"one file that just fits", ScriptedDialogs::File("/a/b.zlt"), 9, kOk, "/a/b.zlt", "/a/"},
      {"one file without room for its NUL", ScriptedDialogs::File("/a/b.zlt"), 8, kErrDialogBufferTooSmall,
       "*.zlt", ""},
      {"cancelled", ScriptedDialogs::Cancel(), 256, kErrDialogCancel, "*.zlt", ""},
      {"another failure", ScriptedDialogs::Failure(kErrDeviceUnavailable), 256, kErrDeviceUnavailable,
       "*.zlt", ""},
  };
  for (const auto& c : cases) {
    ScriptedDialogs dialogs;
    DirectoryRecorder fs;
    CMDialog dlg(dialogs, fs);
    dlg.FileName = "*.zlt";
    dlg.MaxFileSize = c.maxFileSize;
    dialogs.fileAnswers = {c.answer};
    const Status status = dlg.ShowOpen();
    EXPECT_EQ(status.code, c.code) << c.what;
    EXPECT_EQ(dlg.FileName, c.fileName) << c.what;
    // Comparing the whole list also catches a second move, or one made by a command that failed.
    EXPECT_EQ(fs.moves, c.movedTo.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.movedTo})
        << c.what;
  }
}

TEST(CMDialog, NothingScriptedIsACancel) {
  ScriptedDialogs dialogs;
  DirectoryRecorder fs;
  CMDialog dlg(dialogs, fs);
  EXPECT_EQ(dlg.ShowOpen().code, kErrDialogCancel);
  EXPECT_EQ(dlg.ShowColor().code, kErrDialogCancel);
  // A cancelled chooser still counts as shown.
  EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST(CMDialog, ColourChooserStartsAtTheColourAndKeepsItUnlessChosen) {
  ScriptedDialogs dialogs;
  DirectoryRecorder fs;
  CMDialog dlg(dialogs, fs);
  dlg.DialogTitle = "Text color";
  dlg.Flags = CC_RGBINIT | CC_PREVENTFULLOPEN;
  dlg.Color = 0x808000;
  // Taken in this order by the three commands below; the first alone may change Color.
  dialogs.colourAnswers = {ScriptedDialogs::Colour(0x0000FF), ScriptedDialogs::Cancel<std::int32_t>(),
                           ScriptedDialogs::Failure<std::int32_t>()};
  ASSERT_TRUE(dlg.ShowColor());
  EXPECT_EQ(dlg.Color, 0x0000FF);
  EXPECT_EQ(dlg.ShowColor().code, kErrDialogCancel);
  EXPECT_EQ(dlg.Color, 0x0000FF);
  EXPECT_EQ(dlg.ShowColor().code, kErrDeviceUnavailable);
  EXPECT_EQ(dlg.Color, 0x0000FF);

  // The record holds the colour as it was when the chooser opened, so the second showing proves
  // that the first answer became the next starting colour.
  const auto shown = dialogs.Shown(test::ShownChooser::kColour);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].Color, 0x808000);
  EXPECT_EQ(shown[0].Flags, 5u);
  EXPECT_EQ(shown[1].Color, 0x0000FF);
  EXPECT_TRUE(fs.moves.empty());
}

// A single path stays whole. With two, the directory comes first without its slash, then the bare
// names, with NULs between. The root keeps its slash, since it would otherwise be empty.
TEST(ChooserAnswer, OnePathOrTheDirectoryAndTheNames) {
  const struct {
    const char* what;
    std::vector<std::string> paths;
    std::string answer;
  } cases[] = {
      {"none", {}, ""},
      {"one", {"/songs/a.zlt"}, "/songs/a.zlt"},
      {"two", {"/songs/a.zlt", "/songs/b c.zlt"}, "/songs\0a.zlt\0b c.zlt"s},
      {"two in the root", {"/a.zlt", "/b.zlt"}, "/\0a.zlt\0b.zlt"s},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooserAnswer(c.paths), c.answer) << c.what;
}

// A last description without a pattern gets "*", and patterns joined by semicolons stay one
// string.
TEST(ParseFilter, EntriesInOrder) {
  const struct {
    const char* what;
    std::string filter;
    std::vector<FilterEntry> entries;
  } cases[] = {
      {"none", "", {}},
      {"two",
       "MIDI Karaoke file (*.kar)|*.kar|MIDI file (*.mid)|*.mid",
       {{"MIDI Karaoke file (*.kar)", "*.kar"}, {"MIDI file (*.mid)", "*.mid"}}},
      {"several patterns", "Songs|*.kar;*.mid", {{"Songs", "*.kar;*.mid"}}},
      {"a description without its pattern", "Songs|*.zlt|All", {{"Songs", "*.zlt"}, {"All", "*"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFilter(c.filter), c.entries) << c.what;
}

}  // namespace
}  // namespace zelto
