// The chooser's list, selection, enabling and hand-back, offscreen.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "store/random_generator.h"
#include "tests/library/gui/chooser_fixture.h"

namespace zelto {
namespace {

using test::ChooserTest;

// The songs run 2, 3, 1 by title, 3, 2, 1 by author and 2, 3, 1 by album, none of them the index
// order. The small letter in "apple" shows that sorting ignores case: by character code it would
// come after "Cherry".
const std::vector<SongEntry> kThree = {
    {"c", "Cherry", "Zoe", "Fruit"},
    {"a", "apple", "Yann", "?"},
    {"b", "Banana", "Xavier", "Fruit"},
};

// What AbilitaBottoni sets, in its order.
std::vector<bool> Enabling(const frmSelectSong& w) {
  // After OK and the open entry come three pairs of a toolbar button and its menu entry: random
  // song, properties and delete. The tests expect all eight to be on or off together.
  return {w.cmdOk->isEnabled(),         w.mnuFileOpen->isEnabled(),   w.tlbButtons[4]->isEnabled(),
          w.mnuFileRandom->isEnabled(), w.tlbButtons[2]->isEnabled(), w.mnuFileProperties->isEnabled(),
          w.tlbButtons[3]->isEnabled(), w.mnuDataDelete->isEnabled()};
}

TEST_F(ChooserTest, AnEmptyListDisablesWhatNeedsASongAndHandsBackNothing) {
  frmSelectSong& w = Load();
  EXPECT_EQ(w.lstBrani->ListCount(), 0);
  EXPECT_EQ(w.windowTitle(), "Song selection - 0 songs");
  EXPECT_EQ(Enabling(w), std::vector<bool>(8, false));
  // Opening an external file and adding a song need no selected song, so they stay available with
  // an empty list.
  EXPECT_TRUE(w.mnuFileOpenZlt->isEnabled());
  EXPECT_TRUE(w.tlbButtons[1]->isEnabled());
  EXPECT_EQ(w.Tag, "");
  // Called directly because triggering a disabled action does nothing in Qt; the handler itself
  // has to cope with an empty list.
  w.mnuFileRandom_Click();
  EXPECT_EQ(w.Tag, "");
  EXPECT_EQ(host.BranoSelezionato(), -1);
}

TEST_F(ChooserTest, OneSongIsSelectedAtLoadAndItsIndexIsTheTag) {
  SetSongs({{"only", "Solo", "Me", "?"}});
  frmSelectSong& w = Load();
  EXPECT_EQ(w.windowTitle(), "Song selection - 1 songs");
  // The album "?" is the mark for none and is listed as <None>.
  EXPECT_EQ(Items(w), std::vector<std::string>{"Solo (Me) - <None>"});
  EXPECT_EQ(w.lstBrani->ListIndex(), 0);
  EXPECT_EQ(w.Tag, "1");
  EXPECT_EQ(Enabling(w), std::vector<bool>(8, true));
  EXPECT_FALSE(w.isVisible());
}

TEST_F(ChooserTest, ChangingTheOrderKeepsTheSongSelectedAndTheTag) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  EXPECT_EQ(Items(w), (std::vector<std::string>{"apple (Yann) - <None>", "Banana (Xavier) - Fruit",
                                                "Cherry (Zoe) - Fruit"}));
  EXPECT_EQ(w.Tag, "2");  // the first item by title
  w.SelezionaBrano(3);
  EXPECT_EQ(w.Tag, "3");

  const struct {
    const char* what;
    std::function<void()> click;
    // The button expected to be checked after the click. Sort entry n goes with button 9 + n, so
    // entry 1, by author, presses button 10.
    int pressed;
    std::vector<std::string> items;
  } cases[] = {
      {"menu, by author",
       [&] { w.mnuViewSort[1]->trigger(); },
       10,
       {"Xavier: Banana - Fruit", "Yann: apple - <None>", "Zoe: Cherry - Fruit"}},
      {"toolbar, by album",
       [&] { w.tlbButtons[11]->trigger(); },
       11,
       {"<None> : apple (Yann)", "Fruit : Banana (Xavier)", "Fruit : Cherry (Zoe)"}},
      {"pressed button again",
       [&] { w.tlbButtons[11]->trigger(); },
       11,
       {"<None> : apple (Yann)", "Fruit : Banana (Xavier)", "Fruit : Cherry (Zoe)"}},
      {"key F5, by title",
       [&] { w.tlbBar_ButtonClick(9); },
       9,
       {"apple (Yann) - <None>", "Banana (Xavier) - Fruit", "Cherry (Zoe) - Fruit"}},
  };
  for (const auto& c : cases) {
    c.click();
    EXPECT_EQ(Items(w), c.items) << c.what;
    // Banana stands second by title and by album but first by author, so the selection has to
    // follow the song and not the row.
    EXPECT_EQ(Selected(w), 3) << c.what;
    EXPECT_EQ(w.Tag, "3") << c.what;
    // All three sort buttons are looked at, so an old one that stayed pressed would fail as well
    // as a new one not pressed.
    for (int b = 9; b <= 11; ++b)
      EXPECT_EQ(w.tlbButtons[static_cast<std::size_t>(b)]->isChecked(), b == c.pressed) << c.what;
    EXPECT_EQ(w.windowTitle(), "Song selection - 3 songs") << c.what;
    EXPECT_EQ(ui.pointer, vbDefault) << c.what;
  }
}

TEST_F(ChooserTest, AggiornaListaRefillsInThePressedOrderAndRestoresThePointer) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.mnuViewSort_Click(1);
  SetSongs({kThree[0], kThree[1], kThree[2], {"d", "Date", "Walter", "?"}});
  ui.pointer = vbHourglass;  // a caller's own busy pointer stays
  host.AggiornaLista();
  // Walter comes first by author, while by title Date would be last. The refill has therefore both
  // read the new song and kept the pressed order.
  EXPECT_EQ(Items(w).front(), "Walter: Date - <None>");
  EXPECT_EQ(w.windowTitle(), "Song selection - 4 songs");
  EXPECT_EQ(ui.pointer, vbHourglass);
}

TEST_F(ChooserTest, CancelThenOkHandsBackNothingThoughTheSongStaysHighlighted) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.show();
  w.SelezionaBrano(1);
  w.cmdAnnulla->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Tag, "");
  w.show();
  EXPECT_EQ(Selected(w), 1);
  w.cmdOk->click();
  EXPECT_FALSE(w.isVisible());
  // OK hands back the Tag as it stands and does not read the highlighted item. Cancel emptied the
  // Tag, and showing the window again with the same selection did not set it.
  EXPECT_EQ(w.Tag, "");
}

TEST_F(ChooserTest, EscapeCancelsAndEnterChooses) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.show();
  // The load selected apple, the first by title, so one step down reaches Banana, which is song 3.
  QTest::keyClick(w.lstBrani, Qt::Key_Down);
  EXPECT_EQ(w.Tag, "3");
  QTest::keyClick(w.lstBrani, Qt::Key_Return);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Tag, "3");
  w.show();
  QTest::keyClick(w.lstBrani, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Tag, "");
}

TEST_F(ChooserTest, EnterOnTheFocusedCancelCancels) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.show();
  QApplication::setActiveWindow(&w);
  // QApplication::focusWidget() is null while no window of the program is active, so the key
  // presses below need this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.lstBrani->setFocus();
  QTest::keyClick(w.lstBrani, Qt::Key_Down);
  ASSERT_EQ(w.Tag, "3");
  // The receiver is looked up anew for each Tab because the first one moves the focus: from the
  // list to OK, then to Cancel.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w.cmdAnnulla);
  // OK is the default button, so this checks that Enter goes to the focused button instead.
  QTest::keyClick(w.cmdAnnulla, Qt::Key_Return);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Tag, "") << "nothing chosen, as Cancel";
}

TEST_F(ChooserTest, TypingTheStartOfAnItemSelectsIt) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.show();
  // Matches "Cherry (Zoe) - Fruit" regardless of letter case. It is the last item and song 1.
  QTest::keyClicks(w.lstBrani, "ch");
  EXPECT_EQ(Selected(w), 1);
  EXPECT_EQ(w.Tag, "1");
}

TEST_F(ChooserTest, AClickOnTheHighlightedSongChoosesItAgainAfterCancel) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.show();
  w.cmdAnnulla->click();
  w.show();
  const QRect first = w.lstBrani->visualRect(w.lstBrani->model()->index(0, 0));
  // This item has been selected since the load, so the click changes no selection. It must still
  // set the Tag that Cancel emptied, or the highlighted song could not be chosen again by clicking
  // it.
  QTest::mouseClick(w.lstBrani->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(w.Tag, "2");
  const QRect second = w.lstBrani->visualRect(w.lstBrani->model()->index(1, 0));
  QTest::mouseClick(w.lstBrani->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(w.Tag, "3");
}

TEST_F(ChooserTest, ADoubleClickOnTheEmptyPartHidesWithTheTagUnchanged) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.show();
  w.SelezionaBrano(3);
  const QPoint below(10, w.lstBrani->viewport()->height() - 5);
  // Stops the test if three rows ever reach this point; the clicks would then hit a song and prove
  // nothing about the empty part.
  ASSERT_FALSE(w.lstBrani->indexAt(below).isValid());
  QTest::mouseClick(w.lstBrani->viewport(), Qt::LeftButton, {}, below);
  EXPECT_EQ(Selected(w), 3);  // a click beside the items keeps the selection
  QTest::mouseDClick(w.lstBrani->viewport(), Qt::LeftButton, {}, below);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Tag, "3");
  EXPECT_EQ(Selected(w), 3);
}

TEST_F(ChooserTest, ADoubleClickOnASongChoosesIt) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.show();
  // Row 2 is the third and last item, Cherry, whose song index is 1.
  const QRect last = w.lstBrani->visualRect(w.lstBrani->model()->index(2, 0));
  QTest::mouseDClick(w.lstBrani->viewport(), Qt::LeftButton, {}, last.center());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Tag, "1");
}

TEST_F(ChooserTest, DeletingTheHighestSongLeavesNoSelectionAndAnIndexBeyondTheList) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.SelezionaBrano(3);
  // Only songs 1 and 2 remain, so the selected index 3 no longer has an item and the refill finds
  // nothing to select.
  SetSongs({kThree[0], kThree[1]});
  w.AggiornaLista();
  EXPECT_EQ(w.lstBrani->ListIndex(), -1);
  EXPECT_EQ(w.Tag, "3");
  EXPECT_TRUE(w.cmdOk->isEnabled());  // the enabling stays until the user selects an item
  w.show();
  w.cmdOk->click();
  EXPECT_EQ(w.Tag, "3");
  // The Tag can outlive its song: here it is 3 while the count is 2. Whoever reads it has to
  // compare it with gSongCount before using it as an index into gSongs.
  EXPECT_GT(std::stoi(w.Tag), gSongCount);
}

TEST_F(ChooserTest, SelectingASongThatIsNotListedChangesNothing) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.SelezionaBrano(3);
  const std::vector<bool> before = Enabling(w);
  // The values just below and just above the valid 1 to 3, a negative one, and the largest that a
  // 16-bit song count can hold.
  for (int id : {0, 4, -1, 32767}) {
    w.SelezionaBrano(id);
    EXPECT_EQ(Selected(w), 3) << id;
    EXPECT_EQ(w.Tag, "3") << id;
    EXPECT_EQ(Enabling(w), before) << id;
  }
}

TEST_F(ChooserTest, TheRandomSongOfOneIsAlwaysItAndOfTwoEachAboutHalfTheTime) {
  SetSongs({{"only", "Solo", "Me", "?"}});
  frmSelectSong& w = Load();
  // A fixed seed gives the same draws in every run.
  Randomize(42.0);
  for (int i = 0; i < 20; ++i) {
    w.show();
    // Emptied in each round, so that the "1" must come from this draw and not from the load or the
    // round before.
    w.Tag.clear();
    w.tlbBar_ButtonClick(4);
    EXPECT_EQ(w.Tag, "1");
    EXPECT_FALSE(w.isVisible());
  }

  // Discards the first window, so w must not be used any more; the two songs are then loaded into
  // a new one.
  host.Scarica();
  SetSongs({kThree[0], kThree[1]});
  frmSelectSong& two = Load();
  two.SelezionaBrano(1);
  std::map<std::string, int> counts;
  for (int i = 0; i < 400; ++i) {
    two.mnuFileRandom_Click();
    ++counts[two.Tag];
    EXPECT_EQ(Selected(two), 1);  // the selection does not follow the random song
  }
  // Shows that no other index, such as 0 or 3, was drawn. It has to be read before the lookups
  // below, since operator[] adds a key that is absent.
  EXPECT_EQ(counts.size(), 2u);
  // 400 even draws give about 200 for each song with a standard deviation of 10, so 140 lies six
  // deviations below: a fair draw passes and a lopsided one fails.
  EXPECT_GT(counts["1"], 140);
  EXPECT_GT(counts["2"], 140);
  // OK without selecting hands the random song back again.
  const std::string random = two.Tag;
  two.show();
  two.cmdOk->click();
  EXPECT_EQ(two.Tag, random);
}

TEST_F(ChooserTest, SeparatorsAndOtherButtonsRunNothing) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  w.SelezionaBrano(3);
  // 5, 8 and 12 are the separators; 0, 15 and -1 lie outside the buttons 1 to 14 and must be
  // ignored without being used as an index.
  for (int b : {5, 8, 12, 0, 15, -1}) w.tlbBar_ButtonClick(b);
  EXPECT_EQ(w.Tag, "3");
  EXPECT_EQ(Selected(w), 3);
  // Title order was set by the load, so a sort button run by mistake would show up here.
  EXPECT_TRUE(w.tlbButtons[9]->isChecked());
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_TRUE(commands.calls.empty());
  EXPECT_EQ(w.Commands(), &commands);
}

TEST_F(ChooserTest, ConvertEntryAndButtonSevenStartTheConverter) {
  SetSongs(kThree);
  frmSelectSong& w = Load();
  const int selected = Selected(w);
  w.mnuDataConvert->trigger();
  w.tlbBar_ButtonClick(7);
  // Each showed the KAR file chooser; cancelled, the command ends without a word.
  const std::vector<CommonDialogProperties> shown = dialogs.Shown(test::ShownChooser::kFile);
  // One showing from the menu entry and one from the button, so neither way in is dead or runs the
  // command twice.
  ASSERT_EQ(shown.size(), 2u);
  for (const CommonDialogProperties& p : shown) EXPECT_EQ(p.DialogTitle, "Select KAR file to be converted");
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(Selected(w), selected);
}

}  // namespace
}  // namespace zelto
