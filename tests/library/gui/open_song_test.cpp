// The main window's Open command with the chooser: the start-up loads the index and the
// chooser hidden, Open shows it and loads, shows and plays what it hands back.
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "library/gui/song_chooser_host.h"
#include "library/gui/song_list_box.h"
#include "store/settings.h"
#include "store/timeline.h"
#include "tests/library/gui/chooser_fixture.h"
#include "tests/player/gui/window_fixture.h"

namespace zelto {
namespace {

// Hands back the tags of a script, one a showing.
class ScriptedChooser : public SongChooser {
 public:
  std::deque<std::string> tags;
  int shown = 0;
  int loaded = 0;
  // An exhausted script answers with an empty tag, as a chooser closed without a choice does.
  std::string MostraModale() override {
    ++shown;
    std::string tag = tags.empty() ? "" : tags.front();
    if (!tags.empty()) tags.pop_front();
    return tag;
  }
  void Carica() override { ++loaded; }
  void Scarica() override {}
  void AggiornaLista() override {}
  void SelezionaBrano(int) override {}
  int BranoSelezionato() override { return -1; }
};

// The tests write an index and songs into the database folder, attach a chooser and call
// Form_Load() as the start-up does. SetSongChooser() has to come first, since Form_Load() loads
// the chooser it was given.
class OpenSongTest : public test::WindowTest {
 protected:
  // The trailing slash matters: base names are appended directly, as in Database() + "first".
  std::string Database() const { return dir / "Karaoke/"; }

  // A song of the database: its ZLT file with a title and one page, and its MIDI file.
  void DatabaseSong(const std::string& base, const std::string& title) const {
    const std::string midi = test::OneNoteMidi(4000);
    std::ofstream(Database() + base + ".zlt", std::ios::binary)
        << "Sorvalindo1.0\r\n*TI" << title << "\r\n0000501" << title << "\r\n";
    // The extension is lower case here while the tests expect the player to report ".MID", so
    // these songs open only when the file is found regardless of case.
    std::ofstream(Database() + base + ".mid", std::ios::binary) << midi;
  }
  void Index(const std::string& bytes) const {
    std::ofstream(Database() + "zelto.zix", std::ios::binary) << bytes;
  }

  test::ScriptedDialogs dialogs;
  IniProfile profile{fs};
};

TEST_F(OpenSongTest, StartUpLoadsTheIndexAndTheChooserHiddenWithTheFirstTitleSelected) {
  // Songs are numbered in index order but listed by title. Zulu is song 1 and Alpha song 2, so the
  // first row selected at start-up gives the tag "2", not "1".
  Index("[Songs]\r\nzz=Zulu|Band|?\r\naa=Alpha|Band|Gold\r\n");
  SongChooserHost host({ui, fs, profile, dialogs, windows, nullptr}, window.get());
  window->SetSongChooser(&host);
  window->Form_Load("");
  ASSERT_TRUE(ui.shown.empty()) << ui.shown[0].text;
  EXPECT_EQ(gSongCount, 2);
  ASSERT_NE(host.Window(), nullptr);
  EXPECT_FALSE(host.Window()->isVisible());
  EXPECT_EQ(host.Window()->windowTitle(), "Song selection - 2 songs");
  EXPECT_EQ(host.Window()->Tag, "2");
  EXPECT_EQ(host.BranoSelezionato(), 2);
  // The main window takes the chooser with it; the owner lives on without a window.
  Make();
  EXPECT_EQ(host.Window(), nullptr);
  EXPECT_EQ(host.BranoSelezionato(), 2);
}

TEST_F(OpenSongTest, StartUpWithoutAnIndexSaysSoAndLoadsAnEmptyChooser) {
  // A missing index is not fatal: after the message the start-up goes on with zero songs and still
  // creates the chooser.
  std::filesystem::remove(Database() + "zelto.zix");
  SongChooserHost host({ui, fs, profile, dialogs, windows, nullptr}, window.get());
  window->SetSongChooser(&host);
  window->Form_Load("");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text.rfind("The karaoke index file does not exist", 0), 0u) << ui.shown[0].text;
  EXPECT_EQ(ui.shown[0].style, 48);
  EXPECT_EQ(gSongCount, 0);
  ASSERT_NE(host.Window(), nullptr);
  EXPECT_EQ(host.Window()->windowTitle(), "Song selection - 0 songs");
  EXPECT_EQ(ui.pointer, vbDefault);
}

TEST_F(OpenSongTest, OkInTheChooserLoadsShowsAndPlaysTheSong) {
  DatabaseSong("first", "First");
  DatabaseSong("second", "Rock & Roll");
  Index("[Songs]\r\nfirst=First|Me|?\r\nsecond=Rock & Roll|Me|?\r\n");
  SongChooserHost host({ui, fs, profile, dialogs, windows, nullptr}, window.get());
  window->SetSongChooser(&host);
  window->Form_Load("");
  frmSelectSong& chooser = *host.Window();
  EXPECT_EQ(chooser.lstBrani->List(1).toStdString(), "Rock & Roll (Me) - <None>");
  chooser.SelezionaBrano(2);
  // The user presses OK once the chooser is on screen.
  QTimer::singleShot(0, &chooser, [&] {
    EXPECT_TRUE(chooser.isVisible());
    chooser.cmdOk->click();
  });
  // This call returns only when the chooser closes. The timer set above fires inside its event
  // loop, so it has to be queued before this line.
  window->mnuFileLoad_Click();
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_TRUE(ui.shown.empty());
  // The path is kept without an extension, so the song's ZLT and MIDI files can both be derived
  // from it.
  EXPECT_EQ(PercorsoBrano, Database() + "second");
  EXPECT_EQ(sequencer->FileName(), Database() + "second.MID");
  // The ampersand is doubled in the caption, while the chooser's list above shows it single.
  EXPECT_EQ(window->windowTitle(), "Zelto Player 98 4.1 beta - Rock && Roll");
  EXPECT_EQ(sequencer->Mode(), kMciModePlay);  // autoplay is on by default
  host.Scarica();
}

TEST_F(OpenSongTest, AClosedChooserHandsBackNothingAndIsLoadedAgainOnItsNextUse) {
  DatabaseSong("first", "First");
  DatabaseSong("second", "Second");
  Index("[Songs]\r\nfirst=First|Me|?\r\nsecond=Second|Me|?\r\n");
  SongChooserHost host({ui, fs, profile, dialogs, windows, nullptr}, window.get());
  window->SetSongChooser(&host);
  window->Form_Load("");
  host.Window()->SelezionaBrano(2);
  // The selection and the sort order are both moved off their defaults, so finding them back at
  // song 1 and by title proves that the chooser was loaded afresh and not just hidden.
  host.Window()->mnuViewSort_Click(1);
  QTimer::singleShot(0, host.Window(), [&] { host.Window()->close(); });
  window->mnuFileLoad_Click();
  EXPECT_EQ(PercorsoBrano, "");
  EXPECT_TRUE(sequencer->FileName().empty());
  EXPECT_EQ(host.Window(), nullptr);
  // Loaded again: by title, the first song selected.
  EXPECT_EQ(host.BranoSelezionato(), 1);
  // Window() was null after the close. It is valid here only because BranoSelezionato() on the
  // line before loaded the chooser again, so the two checks cannot be swapped.
  EXPECT_TRUE(host.Window()->tlbButtons[9]->isChecked());
  host.Scarica();
}

TEST_F(OpenSongTest, EachFormOfTheTagOpensItsSongOrNothing) {
  DatabaseSong("first", "First");
  DatabaseSong("second", "Second");
  Index("[Songs]\r\nfirst=First|Me|?\r\nsecond=Second|Me|?\r\n");
  std::filesystem::create_directories(dir / "elsewhere");
  const std::string external = dir / "elsewhere/Outside";
  {
    const std::string midi = test::OneNoteMidi(3000);
    dir.Write("elsewhere/Outside.ZLT", "Sorvalindo1.0\r\n*TIOutside\r\n0000501Out\r\n");
    dir.Write("elsewhere/Outside.MID", midi);
  }
  ScriptedChooser chooser;
  window->SetSongChooser(&chooser);
  window->Form_Load("");
  EXPECT_EQ(chooser.loaded, 1);
  // Autoplay is off so that the stopped mode checked in the loop comes from loading alone.
  Config.Autoplay = 0;

  // The rows run in order on one window, so each inherits the sequencer's file from the row
  // before. An empty tag after song 2 clears the path but leaves "second.MID" loaded, and tag "3"
  // does the same to the external song, as the list has only two.
  const struct {
    const char* what;
    std::string tag;
    std::string path;  // PercorsoBrano afterwards
    std::string midi;  // the sequencer's file afterwards
  } cases[] = {
      {"an index", "2", Database() + "second", Database() + "second.MID"},
      {"nothing keeps the song", "", "", Database() + "second.MID"},
      {"an external song", "F=" + external, external, external + ".MID"},
      {"beyond the list", "3", "", external + ".MID"},
      {"no number and no F=", "x1", "", external + ".MID"},
      {"the first index", "1", Database() + "first", Database() + "first.MID"},
  };
  for (const auto& c : cases) {
    chooser.tags = {c.tag};
    window->mnuFileLoad_Click();
    EXPECT_EQ(PercorsoBrano, c.path) << c.what;
    EXPECT_EQ(sequencer->FileName(), c.midi) << c.what;
    EXPECT_EQ(sequencer->Mode(), kMciModeStop) << c.what;  // autoplay off
  }
  EXPECT_TRUE(ui.shown.empty());
  // The menu entry and toolbar button 1 both show the chooser.
  const int shown = chooser.shown;
  window->mnuFileLoad->trigger();
  window->tlbButtons[1]->trigger();
  EXPECT_EQ(chooser.shown, shown + 2);
  EXPECT_EQ(window->mnuFileLoad->shortcut(), QKeySequence("Ctrl+O"));

  // With autoplay on, choosing nothing starts the song already loaded.
  Config.Autoplay = -1;
  // The sequencer still holds "first.MID" from the last row of the table, and that is the song
  // that starts.
  chooser.tags = {""};
  window->mnuFileLoad_Click();
  EXPECT_EQ(sequencer->Mode(), kMciModePlay);
}

TEST_F(OpenSongTest, IndexEntriesWithoutAlbumOrWithoutSongsGiveTheirLists) {
  // "a=Alpha" has no bars, so its author is empty and its album none: "Alpha () - <None>". It is
  // listed first but stands second in the index, hence the tag "2". In the last row "Gold" is
  // shown although the album section has no key for it.
  const struct {
    const char* what;
    std::string index;
    std::vector<std::string> items;
    std::string tag;
  } cases[] = {
      {"no songs section", "[Album]\r\nGold=|\r\n", {}, ""},
      {"an empty songs section", "[Songs]\r\n[Album]\r\n?=|\r\n", {}, ""},
      {"no album part, no album section",
       "[Songs]\r\nb=Beta|Band\r\na=Alpha\r\n",
       {"Alpha () - <None>", "Beta (Band) - <None>"},
       "2"},
      {"an album without its key",
       "[Songs]\r\nc=Caf\xE9|Band|Gold\r\n[Album]\r\n?=|\r\n",
       {"Caf\xC3\xA9 (Band) - Gold"},
       "1"},
  };
  for (const auto& c : cases) {
    // Each row gets a new main window and its own host, so no list or selection is carried over
    // from the row before.
    Make();
    Index(c.index);
    SongChooserHost host({ui, fs, profile, dialogs, windows, nullptr}, window.get());
    window->SetSongChooser(&host);
    window->Form_Load("");
    EXPECT_TRUE(ui.shown.empty()) << c.what;
    frmSelectSong& w = *host.Window();
    std::vector<std::string> items;
    // toStdString() gives UTF-8, so the single byte E9 in the index is expected here as the two
    // bytes C3 A9.
    for (int i = 0; i < w.lstBrani->ListCount(); ++i) items.push_back(w.lstBrani->List(i).toStdString());
    EXPECT_EQ(items, c.items) << c.what;
    EXPECT_EQ(w.windowTitle().toStdString(), "Song selection - " + std::to_string(c.items.size()) + " songs")
        << c.what;
    // With an empty list there is nothing to confirm: OK is disabled and the tag stays empty.
    EXPECT_EQ(w.cmdOk->isEnabled(), !c.items.empty()) << c.what;
    EXPECT_EQ(w.Tag, c.tag) << c.what;
    host.Scarica();
  }
}

}  // namespace
}  // namespace zelto
