// The properties command: the editor shown for the chooser's selected song and its answer saved.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "library/gui/modifica_brano.h"
#include "library/song_properties.h"
#include "tests/library/gui/editor_fixture.h"

namespace zelto::test {
namespace {

using std::string;

// Run() passes ModificaBrano() a callback that plays the user. The tests then compare four places
// that have to agree: gSongs, the index entry, the album line in the song's file, and the calls
// recorded by the chooser double.
class ModificaBranoTest : public EditorTest {
 protected:
  void SetUp() override {
    StoreSong("s1", "One", "Ann", "Rock");
    StoreSong("s2", "Two", "Bob", "?");
    StoreSong("s3", "Three", "Cy", "Rock");
    // With the "?" key registered the album box has a "<None>" item, which the tests below look up
    // by its text.
    ASSERT_TRUE(RegistraAlbum(profile, "?").ok());
    Load();
  }
  // Runs the command; `whileShown` acts in the editor as the user would, then answers.
  void Run(int selected, const std::function<void(frmInfoBrano&)>& whileShown) {
    songChooser.selected = selected;
    ModificaBrano(InfoBranoServices{ui, fs, profile, songChooser.Hooks()}, nullptr, [&](frmInfoBrano& shown) {
      ++shows;
      // show() does not block, so whileShown has to press OK, Cancel or the close box before it
      // returns; the command then goes on with that answer.
      shown.show();
      whileShown(shown);
    });
  }
  int shows = 0;
};

TEST_F(ModificaBranoTest, WithoutASelectedSongNothingIsShown) {
  const string index = Index();
  Run(-1, [](frmInfoBrano&) {});
  EXPECT_EQ(shows, 0);
  // The command gives up before it touches the chooser, so not even the focus is handed back.
  EXPECT_EQ(songChooser.focused, 0);
  EXPECT_EQ(Index(), index);
}

TEST_F(ModificaBranoTest, OkWithNoneSavesTheQuestionMarkAndReselectsTheSong) {
  Run(1, [](frmInfoBrano& e) {
    e.txtTitolo->setText("  One again  ");
    e.SetAlbumListIndex(e.cmbAlbum->findText("<None>"));
    e.cmdOk->click();
  });
  // The title loses its outer blanks, and "<None>" is only what the list displays: the song, the
  // index and the file all hold "?".
  EXPECT_EQ(gSongs[1], (SongEntry{"s1", "One again", "Ann", "?"}));
  EXPECT_EQ(Entry("s1"), "One again|Ann|?");
  EXPECT_EQ(LeggiChiaveIndice(profile, kSezioneAlbum, "?", ""), "|");
  EXPECT_EQ(AlbumLine("s1"), "*AL?");
  EXPECT_EQ(songChooser.refills, 1);
  EXPECT_EQ(songChooser.selections, std::vector<int>{1});
  EXPECT_EQ(songChooser.enablings, 1);
  EXPECT_EQ(songChooser.focused, 1);
  EXPECT_EQ(ui.pointer, vbDefault);
}

TEST_F(ModificaBranoTest, OkOnASongWhoseTitleHoldsABarKeepsItsHeader) {
  WriteSong(db, "bar", {"*TIRock|Roll", "*AUBill"});
  // The file was written behind the index's back, so a rebuild has to bring it in as song 4 before
  // the editor can open it.
  ASSERT_TRUE(RicostruisciIndice(services).status.ok());
  ASSERT_EQ(gSongs[4].FileName, "bar");
  string title, author;
  Run(4, [&](frmInfoBrano& e) {
    title = e.txtTitolo->text().toStdString();
    author = e.txtAutore->text().toStdString();
    e.SetAlbumListIndex(e.cmbAlbum->findText("<None>"));
    e.cmdOk->click();
  });
  // The bar reaches the editor as a broken bar, so OK does not refuse it as a separator. The index
  // holds that character as the single byte A6.
  EXPECT_EQ(title, "Rock\u00A6Roll");
  EXPECT_EQ(author, "Bill");
  EXPECT_EQ(Entry("bar"), "Rock\xA6Roll|Bill|?");
  // The album line is added; the title and author lines stay as they were.
  EXPECT_NE(db.Read("bar.zlt").find("\r\n*TIRock|Roll\r\n*AUBill\r\n*AL?\r\n"), string::npos);
}

TEST_F(ModificaBranoTest, ATypedAlbumIsSavedWithoutItsBlanks) {
  Run(2, [](frmInfoBrano& e) {
    TypeAlbum(e, "  Greatest Hits  ");
    e.cmdOk->click();
  });
  EXPECT_EQ(gSongs[2].Album, "Greatest Hits");
  EXPECT_EQ(Entry("s2"), "Two|Bob|Greatest Hits");
  // OK alone creates the key for a typed album; New was not clicked.
  EXPECT_TRUE(AlbumKey("Greatest Hits"));
  EXPECT_EQ(AlbumLine("s2"), "*ALGreatest Hits");
}

TEST_F(ModificaBranoTest, CancelAfterNewKeepsTheNewAlbumOnly) {
  const string file = db.Read("s1.zlt");
  Run(1, [](frmInfoBrano& e) {
    e.txtTitolo->setText("Changed");
    TypeAlbum(e, "Blues");
    e.cmdInserisciAlbum->click();
    e.cmdAnnulla->click();
  });
  EXPECT_EQ(gSongs[1], (SongEntry{"s1", "One", "Ann", "Rock"}));
  EXPECT_EQ(Entry("s1"), "One|Ann|Rock");
  EXPECT_EQ(db.Read("s1.zlt"), file);
  // New writes its key as soon as it is clicked, so Cancel drops only the edits to the song.
  EXPECT_TRUE(AlbumKey("Blues"));
  EXPECT_EQ(songChooser.refills, 0);
  EXPECT_EQ(songChooser.focused, 1);
}

TEST_F(ModificaBranoTest, TheCloseBoxSavesNothing) {
  const string index = Index();
  Run(1, [](frmInfoBrano& e) {
    e.txtTitolo->setText("Changed");
    e.close();
  });
  EXPECT_EQ(gSongs[1].Title, "One");
  EXPECT_EQ(Index(), index);
  EXPECT_EQ(songChooser.focused, 1);
}

TEST_F(ModificaBranoTest, RenameWhileSortedByAlbumStillSavesTheEditedSongOnly) {
  // The refill after the rename re-sorts the list: the selected position now shows song 3.
  songChooser.selectedAfterRefill = 3;
  ui.answers = {vbOK};
  Run(1, [](frmInfoBrano& e) {
    TypeAlbum(e, "Pop");
    e.cmdRinominaAlbum->click();
    e.txtTitolo->setText("One (live)");
    e.cmdOk->click();
  });
  // The refill moves the chooser's selection from 1 to 3 while the editor is open. The command has
  // to save to the song it started with; asking the chooser again would put "One (live)" on song
  // 3.
  EXPECT_EQ(gSongs[1], (SongEntry{"s1", "One (live)", "Ann", "Pop"}));
  EXPECT_EQ(gSongs[3], (SongEntry{"s3", "Three", "Cy", "Pop"}));
  EXPECT_EQ(Entry("s3"), "Three|Cy|Pop");
  EXPECT_EQ(Entry("s1"), "One (live)|Ann|Pop");
  EXPECT_EQ(songChooser.selections, std::vector<int>{1});
  // One refill comes from the rename and one from the save.
  EXPECT_EQ(songChooser.refills, 2);
}

TEST_F(ModificaBranoTest, AFailedSaveLeavesTheListAlone) {
  fs.fault = FaultyFileSystem::Fail(FsOp::kReplace, "s1.zlt", kErrDiskFull);
  Run(1, [](frmInfoBrano& e) {
    e.txtTitolo->setText("Changed");
    e.cmdOk->click();
  });
  // The file is replaced first; as that fails, the song in memory keeps its title and the list
  // needs no refill.
  EXPECT_EQ(gSongs[1].Title, "One");
  ASSERT_EQ(ui.shown.size(), 1u);
  // rfind() from position 0 that returns 0 means the message starts with this text; what follows
  // it is left open.
  EXPECT_EQ(ui.shown[0].text.rfind(kMsgNonSalvato, 0), 0u);
  EXPECT_EQ(songChooser.refills, 0);
  EXPECT_EQ(songChooser.focused, 1);
  EXPECT_EQ(ui.pointer, vbDefault);
}

}  // namespace
}  // namespace zelto::test
