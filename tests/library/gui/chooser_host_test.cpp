// The chooser's owner: loading on first use, the modal showing and discarding.
#include <QPushButton>
#include <QTimer>

#include "tests/library/gui/chooser_fixture.h"

namespace zelto {
namespace {

using test::ChooserTest;

// Ordered so that index and place differ: by title the songs run 2, 1, 3. "The first song" after a
// load is therefore 2, which cannot be mistaken for index 1.
const std::vector<SongEntry> kSongs = {
    {"b", "Bravo", "Zed", "?"},
    {"a", "Alpha", "Yan", "?"},
    {"c", "Charlie", "Xu", "?"},
};

TEST_F(ChooserTest, EveryUseLoadsTheDiscardedChooserByTitleWithTheFirstSongSelected) {
  SetSongs(kSongs);
  const struct {
    const char* what;
    std::function<void()> use;
  } uses[] = {
      {"AggiornaLista", [&] { host.AggiornaLista(); }},
      {"BranoSelezionato", [&] { (void)host.BranoSelezionato(); }},
      {"SelezionaBrano of a song not listed", [&] { host.SelezionaBrano(99); }},
      {"Carica", [&] { host.Carica(); }},
  };
  // Each round first leaves the chooser sorted by album with song 3 selected, then discards it.
  // Title order and song 2 can then come only from a new load.
  for (const auto& u : uses) {
    frmSelectSong& w = Load();
    w.mnuViewSort_Click(2);
    w.SelezionaBrano(3);
    host.Scarica();
    EXPECT_EQ(host.Window(), nullptr) << u.what;
    u.use();
    // Has to come before the BranoSelezionato() check below, which loads a chooser itself and
    // would hide a use that did not.
    ASSERT_NE(host.Window(), nullptr) << u.what;
    EXPECT_TRUE(host.Window()->tlbButtons[9]->isChecked()) << u.what;
    EXPECT_EQ(host.Window()->Tag, "2") << u.what;
    EXPECT_EQ(host.BranoSelezionato(), 2) << u.what;
    EXPECT_FALSE(host.Window()->isVisible()) << u.what;
  }
  host.SelezionaBrano(3);
  EXPECT_EQ(host.BranoSelezionato(), 3);
}

TEST_F(ChooserTest, TheShowingHandsBackTheTagAndKeepsTheWindowForTheNextOne) {
  SetSongs(kSongs);
  frmSelectSong& w = Load();
  // Queued before MostraModale(), which blocks: the timer fires only once the modal event loop
  // runs.
  QTimer::singleShot(0, &w, [&] {
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isModal());
    w.SelezionaBrano(3);
    w.cmdOk->click();
  });
  EXPECT_EQ(host.MostraModale(), "3");
  EXPECT_EQ(host.Window(), &w);
  QTimer::singleShot(0, &w, [&] { w.cmdAnnulla->click(); });
  EXPECT_EQ(host.MostraModale(), "");
  EXPECT_EQ(Selected(w), 3);  // the list and its selection last
}

TEST_F(ChooserTest, DiscardedWhileShownTheShowingEndsWithNothingChosen) {
  SetSongs(kSongs);
  frmSelectSong& w = Load();
  QTimer::singleShot(0, &w, [&] { host.Scarica(); });
  EXPECT_EQ(host.MostraModale(), "");
  EXPECT_EQ(host.Window(), nullptr);
  // Carries out a deletion still posted for the old window, so w must not be used from here on.
  // The next call loads a new chooser, with song 2 selected again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(host.BranoSelezionato(), 2);
}

}  // namespace
}  // namespace zelto
