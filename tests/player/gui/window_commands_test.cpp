// The main window's commands: the toolbar's dispatch, the index commands around the chooser,
// the logo's frame counter, the volume control and the help pages.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QToolBar>
#include <filesystem>

#include "player/gui/frm_info.h"
#include "player/gui/frm_splash.h"
#include "player/outside_programs.h"
#include "store/gui/frm_message.h"
#include "store/song_index.h"
#include "tests/player/gui/recording_chooser.h"
#include "tests/player/gui/window_fixture.h"

namespace zelto {
namespace {

// Calls the main window's command handlers directly and reads their effects from recorders: the
// chooser's list of calls, the names of modal dialogs, the shell's started programs and opened
// pages, and the messages shown. The hooks are set before Form_Load, and what the chooser was
// asked at start-up is then dropped, so a test sees the calls of its own commands. Song files
// written to the database folder are not indexed until a test updates the index.
class CommandsTest : public test::WindowTest {
 protected:
  void SetUp() override {
    SalvaImpostazione(registry, kSezioneOpzioni, "Compensazione", "0");
    WindowTest::SetUp();
    window->SetSongChooser(&chooser);
    // Only the dialog's name is noted, so no modal loop waits for a user who isn't there.
    window->mostraModale = [this](QDialog& d) { modal.push_back(d.objectName().toStdString()); };
    window->Form_Load("");
    chooser.calls.clear();
  }

  // A song file with its header, in the database.
  void WriteSongFile(const std::string& base, const std::string& title) const {
    dir.Write(std::string(kCartellaKaraoke) + "/" + base + ".zlt",
              "Sorvalindo1.0\r\n*TI" + title + "\r\n*AUSomeone\r\n0001001Hi\r\n");
  }

  test::RecordingChooser chooser;
  std::vector<std::string> modal;
};

// Presses buttons by number with a song loaded, and turns whatever the recorders caught into one
// word that is compared with the table.
TEST_F(CommandsTest, EveryToolbarButtonRunsItsEntrysHandler) {
  const std::string midi = test::OneNoteMidi(5000);
  ASSERT_TRUE(window->CaricaBrano(WriteSong("song", {"Sorvalindo1.0", "0001001Hello"}, &midi)));
  window->PreparaBrano();
  Config.Autoplay = 0;  // so the chooser's empty answer starts nothing
  // The order of the last three matters: pause needs the song that 9 set playing, and 11 needs
  // something to stop. 3 and 8 are separators, and 0, 12 and -1 lie outside the buttons 1 to 11.
  const struct {
    int button;
    const char* effect;
  } cases[] = {{1, "chooser"}, {2, "frmInfo"}, {3, ""},     {4, "calibration"}, {6, "mixer"},
               {7, "home"},    {8, ""},        {0, ""},     {12, ""},           {-1, ""},
               {9, "play"},    {10, "pause"},  {11, "stop"}};
  for (const auto& c : cases) {
    chooser.calls.clear();
    modal.clear();
    shell.started.clear();
    shell.opened.clear();
    ui.intercepted.clear();
    // Play and pause are recognised by a change of mode, so the mode before the press is kept.
    const int mode = sequencer->Mode();
    window->tlbBar_ButtonClick(c.button);
    std::string effect;
    if (!chooser.calls.empty() && chooser.calls[0] == "MostraModale") effect = "chooser";
    if (!modal.empty()) effect = modal[0];
    // The fixture answers the calibration prompt with Cancel before it counts as shown, so the
    // command leaves its trace here and the check for no messages still holds.
    if (!ui.intercepted.empty()) effect = "calibration";
    if (!shell.started.empty()) effect = "mixer";
    if (shell.opened.size() == 1 && shell.opened[0].ends_with(kPaginaHome)) effect = "home";
    if (sequencer->Mode() != mode) {
      effect = sequencer->Mode() == kMciModePlay ? "play" : sequencer->Mode() == kMciModePause ? "pause" : "";
    }
    // Stop is judged by its result, the song back at 0 and no words drawn, because the mode test
    // above has no word for it. The question mark matches no row, so a failed stop shows up as
    // such.
    if (c.button == 11) effect = sequencer->Position() == 0 && window->Parole->Drawn().empty() ? "stop" : "?";
    EXPECT_EQ(effect, c.effect) << "button " << c.button;
    // The streamed text is evaluated only when the check fails, which is when there is a first
    // message to quote.
    EXPECT_TRUE(ui.shown.empty()) << "button " << c.button << ": " << ui.shown[0].text;
  }
}

// The selection is read before the rebuild and handed back as the same number once the list is
// refreshed. With -1, nothing selected, the last call must not come.
TEST_F(CommandsTest, UpdateIndexKeepsTheSelectedSongByItsIndex) {
  WriteSongFile("a", "Alpha");
  WriteSongFile("b", "Beta");
  const struct {
    const char* what;
    int selected;
    std::vector<std::string> calls;
  } cases[] = {
      {"a song selected", 2, {"BranoSelezionato", "AggiornaLista songs=2", "SelezionaBrano 2"}},
      {"nothing selected", -1, {"BranoSelezionato", "AggiornaLista songs=2"}},
  };
  for (const auto& c : cases) {
    chooser.calls.clear();
    chooser.selected = c.selected;
    ui.shown.clear();
    // Both flags are and-ed at every pass, so a single pass with the window enabled or the wait
    // box gone turns them false for good.
    bool disabledMeanwhile = true;
    bool waitBoxMeanwhile = true;
    ui.answers = {vbOK};
    ui.onDoEvents = [&] {
      disabledMeanwhile = disabledMeanwhile && !window->isEnabled();
      waitBoxMeanwhile = waitBoxMeanwhile && frmMessage != nullptr;
    };
    window->mnufileAggiornaDB_Click();
    // The hook refers to locals of this round and must be gone before they are.
    ui.onDoEvents = nullptr;
    EXPECT_EQ(chooser.calls, c.calls) << c.what;
    EXPECT_EQ(gSongCount, 2) << c.what;
    EXPECT_TRUE(disabledMeanwhile) << c.what;
    EXPECT_TRUE(waitBoxMeanwhile) << c.what;
    EXPECT_TRUE(window->isEnabled()) << c.what;
    EXPECT_EQ(frmMessage, nullptr) << c.what;
    EXPECT_EQ(ui.pointer, vbDefault) << c.what;
    ASSERT_EQ(ui.shown.size(), 2u) << c.what;
    EXPECT_EQ(ui.shown[0].style, 289);
    // rfind with position 0 can match only at the very start, so this tests the opening words and
    // leaves the rest of the text free.
    EXPECT_EQ(ui.shown[0].text.rfind("Updating the index means reading the existing karaoke file", 0), 0u);
    EXPECT_EQ(ui.shown[1].text, "Index update completed.");
    EXPECT_EQ(ui.shown[1].style, 64);
    // The busy pointer must be gone before the closing message waits for the user, not just after
    // it.
    EXPECT_EQ(ui.shown[1].pointerWhileShown, vbDefault);
  }
}

TEST_F(CommandsTest, UpdateIndexNamesTheSongFilesItLeftOut) {
  WriteSongFile("fine", "Fine");
  // The index keeps each song as a name=value line under [Songs], and in that format a line that
  // begins with a bracket reads as a section header.
  WriteSongFile("[Live] Song", "Live");
  ui.answers = {vbOK};
  window->SincronizzaDB();
  EXPECT_EQ(gSongCount, 1);
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[1].text.rfind("Index update completed, but these song files were left out", 0), 0u);
  EXPECT_NE(ui.shown[1].text.find("\r\n[Live] Song.zlt: its name can't be stored in the index"),
            std::string::npos)
      << ui.shown[1].text;
  EXPECT_EQ(ui.shown[1].style, 48);
}

TEST_F(CommandsTest, TheWindowRefusesToCloseWhileTheIndexIsUpdated) {
  WriteSongFile("a", "Alpha");
  ui.answers = {vbOK};
  bool closed = false;
  // Tries to close from inside the update, as a user's click served there would. close() returns
  // false when the window refuses, and one success at any pass is remembered.
  ui.onDoEvents = [&] { closed = closed || window->close(); };
  window->SincronizzaDB();
  ui.onDoEvents = nullptr;
  EXPECT_FALSE(closed);
  EXPECT_TRUE(window->isVisible());
  // The default comes back only if no width was ever written, so a refused close must not save the
  // placement.
  EXPECT_EQ(LeggiImpostazione(registry, kSezioneFinestra, "Width", "none"), "none") << "nothing saved";
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[1].text, "Index update completed.");
  // Once it is done the window closes as always.
  EXPECT_TRUE(window->close());
}

TEST_F(CommandsTest, UpdateIndexCancelledChangesNothing) {
  WriteSongFile("a", "Alpha");
  ui.answers = {vbCancel};
  window->SincronizzaDB();
  // Cancel comes before everything else: not even the selection is asked for.
  EXPECT_TRUE(chooser.calls.empty());
  EXPECT_EQ(gSongCount, 0);
  EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(CommandsTest, AFailedRebuildLeavesTheWindowUsableAndSaysSo) {
  // The database directory cannot be listed: it is gone.
  std::filesystem::remove_all(dir.path() + kCartellaKaraoke);
  chooser.selected = 1;
  ui.answers = {vbOK};
  window->SincronizzaDB();
  // The failing path has to undo the same three things as the finished one: the disabled window,
  // the wait box and the pointer.
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(frmMessage, nullptr);
  EXPECT_EQ(ui.pointer, vbDefault);
  ASSERT_EQ(ui.shown.size(), 2u);
  // Only the lead-in is compared, since the reason after the colon comes from the failure itself.
  EXPECT_EQ(ui.shown[1].text.rfind("The index could not be updated: ", 0), 0u) << ui.shown[1].text;
  EXPECT_EQ(ui.shown[1].style, vbExclamation);
}

TEST_F(CommandsTest, ReloadIndexAsksNothingAndReselects) {
  WriteSongFile("a", "Alpha");
  // The index names two songs while only one song file exists, so songs=2 below proves that the
  // index is read again and the folder is not scanned.
  dir.Write(std::string(kCartellaKaraoke) + "/zelto.zix", "[Songs]\r\na=Alpha|Someone|?\r\nb=Beta|X|?\r\n");
  chooser.selected = 1;
  window->mnuFileRileggiDB_Click();
  EXPECT_EQ(chooser.calls,
            (std::vector<std::string>{"BranoSelezionato", "AggiornaLista songs=2", "SelezionaBrano 1"}));
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(ui.pointer, vbDefault);
}

TEST_F(CommandsTest, TheLogoCounterIsNeverReset) {
  // Four ticks show 1, 2, 3 and then 1 again.
  for (int i = 0; i < 4; ++i) window->tmrLogo_Timer();
  EXPECT_EQ(window->FotogrammaLogo, 1);
  // Not playing: the notification stops the animation and shows frame 1; the counter stays.
  window->tmrLogo.start();
  Notify();
  EXPECT_FALSE(window->tmrLogo.isActive());
  // The counter goes on from 1 to 2; had the notification reset it, this tick would show 1.
  window->tmrLogo_Timer();
  EXPECT_EQ(window->LogoMostrato(), 2);
  EXPECT_EQ(window->tmrLogo.interval(), 600);
}

TEST_F(CommandsTest, VolumeControlNamesTheProgramThatFailed) {
  // The environment's choice wins even with a mixer on PATH. Without one the program found there
  // is taken, and when there is none the plain name is still tried, so that the message can name
  // it.
  const struct {
    const char* what;
    std::string environment;
    std::set<std::string> onPath;
    const char* program;
  } cases[] = {{"from the environment", "my-mixer", {"pavucontrol"}, "my-mixer"},
               {"the Qt one on PATH", "", {"pavucontrol-qt"}, "pavucontrol-qt"},
               {"none on PATH", "", {}, "pavucontrol"}};
  for (const auto& c : cases) {
    // Assigned in place, because the window's services hold the address of this shell.
    shell = test::RecordingShell{};
    shell.onPath = c.onPath;
    shell.startFails = true;
    ui.shown.clear();
    window.reset();
    Make();
    // The environment's choice comes in with the window's services.
    if (!c.environment.empty()) {
      KaraokeServices services{ui, fs, registry, *sequencer, windows, dir.path()};
      services.shell = &shell;
      services.mixerFromEnvironment = c.environment;
      window = std::make_unique<frmKaraoke>(services);
    }
    window->mnuVisMixer_Click();
    // Exactly one start: after a failure no other mixer is tried.
    ASSERT_EQ(shell.started.size(), 1u) << c.what;
    EXPECT_EQ(shell.started[0].program, c.program) << c.what;
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].text, MsgAvvioMixer(c.program));
  }
}

TEST_F(CommandsTest, HelpPagesOpenFromTheHostSettingAndAFailureIsTold) {
  window->mnuHelpWebHome_Click();
  window->mnuHelpWebLinks_Click();
  EXPECT_EQ(shell.opened,
            (std::vector<std::string>{"file:///opt/zelto/share/zelto-player/help/zelto/e_index.htm",
                                      "file:///opt/zelto/share/zelto-player/help/zelto/e_links.htm"}));
  // The window is the one already open, so the setting is looked up at the click and takes the
  // place of the host given at start.
  SalvaImpostazione(registry, kSezioneOpzioni, kImpostazioneSitoWeb, "https://example.org");
  shell.openFails = true;
  window->mnuHelpWebHome_Click();
  EXPECT_EQ(shell.opened.back(), "https://example.org/zelto/e_index.htm");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kMsgBrowser);
  EXPECT_EQ(ui.shown[0].title, "Zelto");
  EXPECT_TRUE(window->isVisible()) << "the player goes on";
}

TEST_F(CommandsTest, SongInformationShowsTheReadersCaptions) {
  const std::string midi = test::OneNoteMidi(5000);
  ASSERT_TRUE(window->CaricaBrano(WriteSong(
      "song", {"Sorvalindo1.0", "*TIRock & Roll", "*AUBill", "*BYMe", "*VEEd 1", "*DA2024", "0001001Hi"},
      &midi)));
  // The hook returns at once without running the dialog, and the information window stays alive to
  // have its captions read.
  window->mnuVisInfo_Click();
  EXPECT_EQ(modal, std::vector<std::string>{"frmInfo"});
  FrmInfo* info = window->InfoWindow();
  ASSERT_NE(info, nullptr);
  // The ampersand must arrive as written, neither doubled nor taken for an access key mark.
  EXPECT_EQ(info->lblTitolo->text(), "Rock & Roll");
  EXPECT_EQ(info->lblAutore->text(), "Bill");
  EXPECT_EQ(info->lblKaraokeBy->text(), "Me");
}

}  // namespace
}  // namespace zelto
