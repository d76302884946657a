// The chooser's library and properties commands, run from its menus, shortcuts and toolbar
// over a real database directory.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "library/gui/info_brano_window.h"
#include "library/gui/select_song_window.h"
#include "library/gui/song_chooser_host.h"
#include "library/gui/song_list_box.h"
#include "library/library_commands.h"
#include "platform/winapi/gui/qt_window_functions.h"
#include "tests/library/gui/editor_fixture.h"

namespace zelto::test {
namespace {

using std::string;

// Records the index commands and whether the chooser took input while they ran.
class ObservedIndexCommands : public IndexCommands {
 public:
  // Window() sets this after the host has loaded the chooser. It must be set before a command
  // runs, because Record() dereferences it.
  QWidget* chooser = nullptr;
  std::vector<string> calls;
  std::vector<bool> enabledDuring;
  void RileggiDB() override { Record("RileggiDB"); }
  void SincronizzaDB() override { Record("SincronizzaDB"); }

 private:
  // Reads the enabled state inside the command itself, so it is the state at that moment and not
  // the one after the chooser has been enabled again. Entry i of enabledDuring belongs to entry i
  // of calls.
  void Record(const string& what) {
    calls.push_back(what);
    enabledDuring.push_back(chooser->isEnabled());
  }
};

// Three songs whose title order is also their index order: Alpha is 1, Beta 2 and Gamma 3.
// Choosers, messages and editor are scripted, while the song files and the index lie in a real
// directory.
class ChooserCommandsTest : public LibraryTest {
 protected:
  void SetUp() override {
    StoreSong("a", "Alpha", "Ann", "Rock");
    StoreSong("b", "Beta", "Bob", "Pop");
    StoreSong("c", "Gamma", "Cy", "Rock");
    Load();
  }
  frmSelectSong& Window() {
    // WhileEditorShown() calls Window() again while a test still holds its reference, so the tests
    // count on Carica() keeping a chooser that is already loaded.
    host.Carica();
    frmSelectSong& w = *host.Window();
    commands.chooser = &w;
    return w;
  }
  // Shown and active, so that the focus can be watched.
  frmSelectSong& Shown() {
    frmSelectSong& w = Window();
    w.show();
    QApplication::setActiveWindow(&w);
    return w;
  }
  static std::vector<string> Items(const frmSelectSong& w) {
    std::vector<string> texts;
    for (int i = 0; i < w.lstBrani->ListCount(); ++i) texts.push_back(w.lstBrani->List(i).toStdString());
    return texts;
  }
  // Gives the song's index in gSongs, not its place in the list: ListIndex() is the place, counted
  // from 0 and dependent on the sort order, and ItemData() holds the index for that place.
  static int Selected(const frmSelectSong& w) {
    const int i = w.lstBrani->ListIndex();
    return i < 0 ? -1 : w.lstBrani->ItemData(i);
  }

  QtWindowFunctions windows;
  ObservedIndexCommands commands;
  // Declared after windows and commands because its initializer uses both. Members are constructed
  // in declaration order and destroyed in reverse, so the host also goes before them.
  SongChooserHost host{SelectSongServices{ui, fs, profile, dialogs, windows, &commands}};
};

TEST_F(ChooserCommandsTest, MenuEntriesShortcutsAndButtonsRunTheCommands) {
  frmSelectSong& w = Window();
  const struct {
    QAction* entry;
    QKeySequence shortcut;
    int button;
    const char* chooserTitle;  // of the file chooser the command shows, or null
  } cases[] = {
      {w.mnuDataAdd, QKeySequence(Qt::CTRL | Qt::Key_Insert), 1, kTitoloAggiungi},
      {w.mnuFileOpenZlt, QKeySequence(Qt::SHIFT | Qt::Key_F2), 6, kTitoloApriEsterno},
  };
  // Each command runs twice, once from its menu entry and once from its button. Only the last two
  // showings are compared, so those of an earlier round do not matter.
  for (const auto& c : cases) {
    EXPECT_EQ(c.entry->shortcut(), c.shortcut) << c.chooserTitle;
    c.entry->trigger();
    w.tlbBar_ButtonClick(c.button);
    const auto shown = Choosers();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].DialogTitle, c.chooserTitle);
    EXPECT_EQ(shown.back().DialogTitle, c.chooserTitle);
  }
  EXPECT_EQ(w.mnuDataDelete->shortcut(), QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(w.mnuDataReload->shortcut(), QKeySequence(Qt::Key_F8));
  EXPECT_EQ(w.mnuDataRebuild->shortcut(), QKeySequence(Qt::Key_F9));
  EXPECT_EQ(w.mnuFileProperties->shortcut(), QKeySequence(Qt::Key_F4));
  w.mnuDataDelete->trigger();
  w.tlbBar_ButtonClick(3);
  ASSERT_EQ(ui.shown.size(), 2u);  // the delete question, answered Cancel by Enter
  // rfind with position 0 can match only at the very start, so this is a prefix test. That the
  // second question still names Alpha shows that the first one removed nothing and kept the
  // selection.
  EXPECT_EQ(ui.shown[1].text.rfind("Delete the song \"Alpha\"?", 0), 0u);
}

// Button 13 and the reload entry run RileggiDB, button 14 and the rebuild entry SincronizzaDB. The
// calls below mix the two ways in, so the expected order also shows that neither pair is swapped.
TEST_F(ChooserCommandsTest, ReloadAndRebuildRunWithTheChooserDisabledAndFocusGoesBackToTheList) {
  frmSelectSong& w = Shown();
  w.mnuDataReload->trigger();
  // Takes the focus off the list first; otherwise the check after the command would pass even if
  // the command never touched the focus.
  w.cmdAnnulla->setFocus();
  w.tlbBar_ButtonClick(14);
  EXPECT_EQ(w.focusWidget(), w.lstBrani);
  w.cmdAnnulla->setFocus();
  w.tlbBar_ButtonClick(13);
  w.mnuDataRebuild->trigger();
  EXPECT_EQ(commands.calls,
            (std::vector<string>{"RileggiDB", "SincronizzaDB", "RileggiDB", "SincronizzaDB"}));
  // A disabled widget does not accept the focus in Qt, so the list can get it back only after the
  // chooser has been enabled again.
  EXPECT_EQ(commands.enabledDuring, (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(w.focusWidget(), w.lstBrani);
}

TEST_F(ChooserCommandsTest, AddedSongsAreListedAndCounted) {
  frmSelectSong& w = Shown();
  WriteSong(source, "d", {"*TIDelta", "*AUDee"});
  // This song has no author line, which the list shows as empty parentheses: "Epsilon () -
  // <None>".
  WriteSong(source, "e", {"*TIEpsilon"});
  // One answer with two names stands for a multiple selection, so both songs arrive through a
  // single run of the command.
  dialogs.fileAnswers.push_back(ScriptedDialogs::Files(source.path(), {"d.zlt", "e.zlt"}));
  w.cmdAnnulla->setFocus();
  w.mnuDataAdd->trigger();
  EXPECT_EQ(Items(w), (std::vector<string>{"Alpha (Ann) - Rock", "Beta (Bob) - Pop", "Delta (Dee) - <None>",
                                           "Epsilon () - <None>", "Gamma (Cy) - Rock"}));
  EXPECT_EQ(w.windowTitle(), "Song selection - 5 songs");
  EXPECT_EQ(Selected(w), 1);  // the added songs are not selected
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, MessaggioImportati(2));
  EXPECT_EQ(w.focusWidget(), w.lstBrani);
}

TEST_F(ChooserCommandsTest, DeleteKeepsTheSongOnEnterAndOtherwiseSelectsTheSongNowAtItsIndex) {
  frmSelectSong& w = Shown();
  w.SelezionaBrano(2);
  // No answer is scripted yet, so the question ends in its default, Cancel, and the count stays at
  // 3.
  w.tlbBar_ButtonClick(3);
  EXPECT_EQ(gSongCount, 3);
  ui.answers = {vbOK};
  w.mnuDataDelete->trigger();
  EXPECT_EQ(Items(w), (std::vector<string>{"Alpha (Ann) - Rock", "Gamma (Cy) - Rock"}));
  EXPECT_EQ(gSongs[2].FileName, "c");
  // Beta was song 2. With it gone Gamma moves down from 3 to 2, and the selection, restored by
  // index, lands on Gamma.
  EXPECT_EQ(Selected(w), 2);
  EXPECT_FALSE(db.Exists("b.zlt"));
  EXPECT_EQ(w.focusWidget(), w.lstBrani);
}

TEST_F(ChooserCommandsTest, OpenExternalHidesWithTheTagOnlyWhenTheMidiFileIsThere) {
  frmSelectSong& w = Shown();
  // Loading has already selected a song and set the Tag, so the failed opening must leave this
  // value alone and not an empty one.
  const string tag = w.Tag;
  WriteSong(source, "lonely", {}, /*midi=*/false);
  Answer(source / "lonely.zlt");
  w.tlbBar_ButtonClick(6);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Tag, tag);
  EXPECT_EQ(ui.shown.size(), 1u);
  WriteSong(source, "Out There", {});
  Answer(source / "Out There.zlt");
  w.mnuFileOpenZlt->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Tag, "F=" + source / "Out There");
}

// Replaces the chooser's showing of the properties editor with a function of the test, so that no
// modal loop has to be driven.
class ChooserPropertiesTest : public ChooserCommandsTest {
 protected:
  // The editor's showing: `act` stands for the user.
  void WhileEditorShown(std::function<void(frmInfoBrano&)> act) {
    // The hook holds its own copy of act, so it outlives this call, and a later call replaces it.
    // show() returns at once where a modal showing would wait, so act does the user's whole work
    // before the chooser goes on.
    Window().mostraInfoBrano = [this, act](frmInfoBrano& e) {
      ++shows;
      e.show();
      act(e);
    };
  }
  // Tells an editor that was not shown apart from one that was shown and changed nothing.
  int shows = 0;
};

TEST_F(ChooserPropertiesTest, F4AndButtonTwoEditTheSelectedSong) {
  frmSelectSong& w = Shown();
  WhileEditorShown([](frmInfoBrano& e) {
    // The blanks at both ends are there to be trimmed: the list and the index both get "Alpha
    // (remastered)".
    e.txtTitolo->setText(" Alpha (remastered) ");
    e.cmdOk->click();
  });
  w.mnuFileProperties->trigger();
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(Items(w).front(), "Alpha (remastered) (Ann) - Rock");
  EXPECT_EQ(Selected(w), 1);
  EXPECT_EQ(Entry("a"), "Alpha (remastered)|Ann|Rock");
  EXPECT_EQ(w.focusWidget(), w.lstBrani);
  WhileEditorShown([](frmInfoBrano& e) { e.cmdAnnulla->click(); });
  w.tlbBar_ButtonClick(2);
  EXPECT_EQ(shows, 2);
}

TEST_F(ChooserPropertiesTest, WithoutASelectedSongTheEditorIsNotShown) {
  // Songs count from 1, so an empty list still keeps the unused element 0. gSongs and gSongCount
  // have to be changed together.
  gSongs.assign(1, SongEntry{});
  gSongCount = 0;
  frmSelectSong& w = Window();
  w.AggiornaLista();
  WhileEditorShown([](frmInfoBrano& e) { e.cmdOk->click(); });
  w.ModificaBrano();
  EXPECT_EQ(shows, 0);
}

TEST_F(ChooserPropertiesTest, RenameWhileSortedByAlbumSavesOnlyTheEditedSong) {
  frmSelectSong& w = Shown();
  // Sort entry 2 is by album, which gives Pop : Beta, Rock : Alpha, Rock : Gamma, with the song to
  // be edited last.
  w.mnuViewSort_Click(2);
  w.SelezionaBrano(3);  // Gamma, Rock
  ui.answers = {vbOK};
  WhileEditorShown([](frmInfoBrano& e) {
    TypeAlbum(e, "Classic Rock");
    e.cmdRinominaAlbum->click();
    e.txtAutore->setText("Cy Twombly");
    e.cmdOk->click();
  });
  w.ModificaBrano();
  EXPECT_EQ(Items(w), (std::vector<string>{"Classic Rock : Alpha (Ann)", "Classic Rock : Gamma (Cy Twombly)",
                                           "Pop : Beta (Bob)"}));
  // "Classic Rock" sorts before "Pop", so Gamma has moved from the third place to the second, yet
  // it is still song 3.
  EXPECT_EQ(Selected(w), 3);
  // The rename reaches every song of the album, so Alpha gets the new album too but keeps its own
  // title and author. The new author goes to Gamma alone.
  EXPECT_EQ(gSongs[1], (SongEntry{"a", "Alpha", "Ann", "Classic Rock"}));
  EXPECT_EQ(gSongs[3], (SongEntry{"c", "Gamma", "Cy Twombly", "Classic Rock"}));
  EXPECT_EQ(Entry("b"), "Beta|Bob|Pop");
}

}  // namespace
}  // namespace zelto::test
