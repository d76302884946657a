// The properties editor: its controls, its loading, its enabling, and the album operations
// clicked in the window.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "library/song_properties.h"
#include "platform/widgets/twips.h"
#include "tests/library/gui/editor_fixture.h"

namespace zelto::test {
namespace {

using std::string;

// Delete, Rename, New, OK.
struct Enabled {
  // Buttons() fills these four by position and the tests write them the same way, so Enabled{true,
  // false, false, true} means Delete and OK on, Rename and New off. Reordering the members would
  // silently change the meaning of each such expectation.
  bool elimina, rinomina, nuovo, ok;
  bool operator==(const Enabled&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Enabled. Without it a failed comparison would print raw bytes instead of the four states.
std::ostream& operator<<(std::ostream& os, const Enabled& e) {
  return os << "{delete " << e.elimina << ", rename " << e.rinomina << ", new " << e.nuovo << ", ok " << e.ok
            << "}";
}

// Each test opens the editor with Open(), acts on its controls, then checks the album list, the
// enabled buttons, the in-memory songs and the index. SetUp() opens no editor, so Buttons() and
// TypeAlbum() may be called only after Open().
class InfoBranoTest : public EditorTest {
 protected:
  // Songs 1 and 3 share "Rock", so a rename or delete has a second song to carry along. "Jazz" and
  // "alpha" are keys that no song uses. Song 2 has "?", whose key is left out here; tests that
  // want a "<None>" item register it themselves.
  void SetUp() override {
    StoreSong("s1", "One", "Ann", "Rock");
    StoreSong("s2", "Two", "Bob", "?");
    StoreSong("s3", "Three", "Cy", "Rock");
    ASSERT_TRUE(NuovoAlbum(profile, "Jazz").ok());
    ASSERT_TRUE(NuovoAlbum(profile, "alpha").ok());
    Load();
  }
  // The member name hides the free function of the same name, so the call has to be qualified or
  // it would not find the two-argument version.
  void TypeAlbum(const string& text) { test::TypeAlbum(*editor, text); }
  Enabled Buttons() const {
    return {editor->cmdEliminaAlbum->isEnabled(), editor->cmdRinominaAlbum->isEnabled(),
            editor->cmdInserisciAlbum->isEnabled(), editor->cmdOk->isEnabled()};
  }
};

TEST_F(InfoBranoTest, ControlsStandWhereTheyAreDrawnWithTheirCaptions) {
  frmInfoBrano& w = Open(1);
  EXPECT_EQ(w.windowTitle(), "Edit song properties");
  // The expected sizes are in twips and converted as the window's own are, so the test does not
  // depend on the screen's resolution.
  EXPECT_EQ(w.size(), QSize(TwipsToPixelsX(5910), TwipsToPixelsY(3735)));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  const struct {
    QWidget* control;
    QWidget* container;
    int left, top, width, height;
    const char* caption;
  } cases[] = {
      {w.pnlMain, &w, 0, 0, 5910, 3315, nullptr},
      {w.lblCaptionNomeFile, w.pnlMain, 180, 120, 720, 195, "File name:"},
      {w.lblNomefile, w.pnlMain, 180, 360, 5535, 315, "s1"},
      {w.lblTitolo, w.pnlMain, 180, 780, 345, 195, "&Title:"},
      {w.txtTitolo, w.pnlMain, 180, 1020, 5535, 315, nullptr},
      {w.lblAutore, w.pnlMain, 180, 1440, 1200, 195, "A&uthor/performer"},
      {w.txtAutore, w.pnlMain, 180, 1680, 5535, 315, nullptr},
      {w.fraAlbum, w.pnlMain, 60, 2100, 5775, 1095, nullptr},
      {w.cmbAlbum, w.fraAlbum, 120, 300, 5535, 315, nullptr},
      {w.cmdInserisciAlbum, w.fraAlbum, 120, 660, 1155, 345, "&New"},
      {w.cmdEliminaAlbum, w.fraAlbum, 1440, 660, 1155, 345, "&Delete"},
      {w.cmdRinominaAlbum, w.fraAlbum, 2760, 660, 1155, 345, "&Rename"},
      {w.cmdOk, &w, 3480, 3360, 1155, 345, "&Ok"},
      {w.cmdAnnulla, &w, 4740, 3360, 1155, 345, "&Cancel"},
  };
  for (const auto& c : cases) {
    const string name = c.control->objectName().toStdString();
    // The parent is checked along with the geometry because the coordinates are relative to it:
    // 120, 300 for the album box counts from the corner of the frame, not of the window.
    EXPECT_EQ(c.control->parentWidget(), c.container) << name;
    const QRect g = c.control->geometry();
    EXPECT_EQ(g.topLeft(), QPoint(TwipsToPixelsX(c.left), TwipsToPixelsY(c.top))) << name;
    EXPECT_EQ(g.height(), TwipsToPixelsY(c.height)) << name;
    // A caption may grow to the right when the font needs the room; nothing else does.
    if (qobject_cast<QLabel*>(c.control) && c.caption && g.width() != TwipsToPixelsX(c.width)) {
      // A label wider than drawn has to be exactly as wide as its text asks for. One that is
      // narrower, or wider for no reason, fails here.
      EXPECT_GT(g.width(), TwipsToPixelsX(c.width)) << name;
      EXPECT_EQ(g.width(), c.control->sizeHint().width()) << name;
    } else {
      EXPECT_EQ(g.width(), TwipsToPixelsX(c.width)) << name;
    }
    if (!c.caption) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(c.control)) text = label->text();
    if (auto* button = qobject_cast<QPushButton*>(c.control)) text = button->text();
    EXPECT_EQ(text.toStdString(), c.caption) << name;
  }
  EXPECT_EQ(w.fraAlbum->title(), "Al&bum");
  EXPECT_EQ(w.txtTitolo->text(), "One");
  EXPECT_EQ(w.txtAutore->text(), "Ann");
  EXPECT_TRUE(w.cmdOk->isDefault());
  // The buddy is what lets Alt with the underlined letter of a label move the focus to its text
  // box.
  EXPECT_EQ(w.lblTitolo->buddy(), w.txtTitolo);
  EXPECT_EQ(w.lblAutore->buddy(), w.txtAutore);
}

TEST_F(InfoBranoTest, FocusMovesInTheDrawnOrderAndAccessKeysReachTheBoxes) {
  frmInfoBrano& w = Open(1);
  w.show();
  QApplication::setActiveWindow(&w);
  // Tab skips disabled controls, and a freshly loaded song leaves New, Rename and OK disabled, so
  // they are switched on to test the whole chain.
  w.cmdInserisciAlbum->setEnabled(true);
  w.cmdRinominaAlbum->setEnabled(true);
  w.cmdEliminaAlbum->setEnabled(true);
  w.cmdOk->setEnabled(true);
  const std::vector<QWidget*> order = {w.txtTitolo,        w.txtAutore, w.cmbAlbum,   w.cmdEliminaAlbum,
                                       w.cmdRinominaAlbum, w.cmdOk,     w.cmdAnnulla, w.cmdInserisciAlbum};
  w.txtTitolo->setFocus();
  // The focus starts on order[0], so tab i has to land on order[i % 8]. The eighth gives 8 % 8 = 0
  // and proves that New leads back to the title.
  for (size_t i = 1; i <= order.size(); ++i) {
    QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(w.focusWidget(), order[i % order.size()]) << "after " << i << " tabs";
  }
  // The letters come from the captions "&Title:", "A&uthor/performer" and "Al&bum". The last
  // belongs to the group box, yet the focus has to end on the combo box inside it.
  const struct {
    Qt::Key key;
    QWidget* target;
  } keys[] = {{Qt::Key_T, w.txtTitolo}, {Qt::Key_U, w.txtAutore}, {Qt::Key_B, w.cmbAlbum}};
  for (const auto& k : keys) {
    // The focus is parked on Cancel before each key, so a key that does nothing cannot pass on the
    // focus left by the one before.
    w.cmdAnnulla->setFocus();
    QTest::keyClick(&w, k.key, Qt::AltModifier);
    EXPECT_EQ(w.focusWidget(), k.target)
        << k.target->objectName().toStdString() << " got " << w.focusWidget()->objectName().toStdString();
  }
}

TEST_F(InfoBranoTest, LoadsTheAlbumsSortedWithTheSongsAlbumSelected) {
  Open(1);
  // The order ignores case: by byte values "alpha" would come after "Rock".
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz", "Rock"}));
  EXPECT_EQ(editor->AlbumListIndex(), 2);
  EXPECT_EQ(editor->AlbumText(), "Rock");
  EXPECT_EQ(frmInfoBrano::AlbumCorrente, "Rock");
  EXPECT_EQ(frmInfoBrano::IndiceAlbum, 0);  // placed first, before the later keys sorted ahead of it
  EXPECT_EQ(frmInfoBrano::IndiceBrano, 1);
  EXPECT_EQ(frmInfoBrano::Modificato, 0);
  // Delete needs a selected album, New and Rename need a typed one, and OK needs a change, so only
  // Delete is on after loading.
  EXPECT_EQ(Buttons(), (Enabled{true, false, false, false}));
  EXPECT_EQ(editor->Tag, "");
}

TEST_F(InfoBranoTest, ASongWithoutAlbumShowsNoneOnlyWhenTheIndexHasItsKey) {
  Open(2);
  // The song's "?" is matched against the albums in the index. With no "?" key there is no item to
  // select, and the box stays empty.
  EXPECT_EQ(editor->AlbumListIndex(), -1);
  EXPECT_EQ(editor->AlbumText(), "");
  EXPECT_EQ(Buttons(), (Enabled{false, false, false, false}));
  ASSERT_TRUE(RegistraAlbum(profile, "?").ok());
  Open(2);
  EXPECT_EQ(Items(), (std::vector<string>{"<None>", "alpha", "Jazz", "Rock"}));
  EXPECT_EQ(editor->AlbumText(), "<None>");
  // "<None>" is a selected item here, yet Delete stays off: the absence of an album cannot be
  // deleted.
  EXPECT_EQ(Buttons(), (Enabled{false, false, false, false}));
  editor->txtTitolo->setText("Two!");
  EXPECT_EQ(Buttons(), (Enabled{false, false, false, true}));
}

TEST_F(InfoBranoTest, EditingTheTitleEnablesOkAndTypingAnAlbumLeavesNoItemSelected) {
  Open(1);
  QTest::keyClicks(editor->txtTitolo, "x");
  // Flags of this kind hold -1 for true and 0 for false, so comparing with 1 would fail.
  EXPECT_EQ(frmInfoBrano::Modificato, -1);
  EXPECT_EQ(Buttons(), (Enabled{true, false, false, true}));
  TypeAlbum("Blues");
  EXPECT_EQ(editor->AlbumListIndex(), -1);
  EXPECT_EQ(editor->AlbumText(), "Blues");
  EXPECT_EQ(Buttons(), (Enabled{false, true, true, true}));
  EXPECT_EQ(frmInfoBrano::AlbumCorrente, "Rock");  // only a selection changes it
}

TEST_F(InfoBranoTest, AlbumsSortAsTheSongChooserSortsWhateverTheDesktopsLanguage) {
  // Swedish puts "\u00D6" after "Z"; the chooser's collation sorts it beside "O".
  const QLocale saved;
  // The default locale is shared by the whole process. It is changed only around the loading,
  // where the sort happens, and put back before the checks.
  QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
  for (const char* album : {"Zappa", "\xD6l", "Ost"}) ASSERT_TRUE(NuovoAlbum(profile, album).ok());
  Open(1);
  QLocale::setDefault(saved);
  // With the umlaut sorted as "O", "\xD6l" comes before "Ost" because "l" precedes "s". The
  // Swedish order would put it last, after "Zappa".
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz", "\xD6l", "Ost", "Rock", "Zappa"}));
}

// A typed name meets the buttons as typed, however the focus leaves the album box: a click
// moves the focus before it reaches the button.
TEST_F(InfoBranoTest, AClickOnNewOrRenameSeesTheTypedNameAsTyped) {
  frmInfoBrano& w = Open(1);
  w.show();
  QApplication::setActiveWindow(&w);
  w.cmbAlbum->setFocus();
  // "Jazz" is already in the list. If losing the focus turned the typed text into a selection of
  // that item, New would be disabled before the click reached it.
  TypeAlbum("Jazz");
  QTest::mouseClick(w.cmdInserisciAlbum, Qt::LeftButton);
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz", "Jazz", "Rock"}));
  EXPECT_EQ(w.AlbumListIndex(), 2);

  w.cmbAlbum->setFocus();
  TypeAlbum("alpha");
  QTest::mouseClick(w.cmdRinominaAlbum, Qt::LeftButton);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Can't reate album \"alpha\" because it already exists!");
  // The refused name equals item 0, but the box must keep it as typed text with no item selected,
  // so that the user can correct it and try again.
  EXPECT_EQ(w.AlbumListIndex(), -1);
  EXPECT_EQ(w.AlbumText(), "alpha");
  EXPECT_EQ(Buttons(), (Enabled{false, true, true, true}));
}

TEST_F(InfoBranoTest, ANameThatCannotBeAKeyIsRefusedWithTheFocusOnTheAlbumBox) {
  frmInfoBrano& w = Open(1);
  w.show();
  QApplication::setActiveWindow(&w);
  // The index is kept as it was before the attempts, to prove that a refusal comes before anything
  // is written.
  const string index = Index();
  // Rename takes the name as typed; OK takes it without its blanks.
  const struct {
    const char* what;
    QPushButton* button;
    string typed, refused;
  } cases[] = {
      {"New", w.cmdInserisciAlbum, "a=b", "a=b"},
      {"Rename", w.cmdRinominaAlbum, "Rock= ", "Rock= "},
      {"OK", w.cmdOk, " a=b ", "a=b"},
      {"OK with blanks only", w.cmdOk, "  ", ""},
  };
  for (const auto& c : cases) {
    ui.shown.clear();
    // Messages and answers are reset for each row, so the count of one below belongs to this click
    // alone.
    ui.answers = {vbOK};
    w.cmbAlbum->setFocus();
    TypeAlbum(c.typed);
    QTest::mouseClick(c.button, Qt::LeftButton);
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].text, MessaggioAlbumNonAmmesso(c.refused)) << c.what;
    // The click had moved the focus to the button, so the refusal has to bring it back to the
    // album box.
    EXPECT_EQ(w.focusWidget(), w.cmbAlbum) << c.what;
    EXPECT_EQ(w.Tag, "") << c.what;
    EXPECT_TRUE(w.isVisible()) << c.what;
  }
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz", "Rock"}));
  EXPECT_EQ(Index(), index);
  EXPECT_EQ(gSongs[1].Album, "Rock");
}

TEST_F(InfoBranoTest, NewTwiceAddsTwoItemsAndSelectsTheNewOne) {
  Open(1);
  for (int i = 0; i < 2; ++i) {
    TypeAlbum("Blues");
    // click() does nothing on a disabled button. New goes off once its item is selected, and
    // typing the name again in the next round deselects the item and turns it back on.
    editor->cmdInserisciAlbum->click();
  }
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Blues", "Blues", "Jazz", "Rock"}));
  // The second "Blues" goes in after its equal: alpha 0, Blues 1, Blues 2. Index 2 shows that the
  // item just added is selected, not the first one with that name.
  EXPECT_EQ(editor->AlbumListIndex(), 2);
  EXPECT_EQ(frmInfoBrano::AlbumCorrente, "Blues");
  EXPECT_EQ(frmInfoBrano::IndiceAlbum, 2);
  // A new album gets its key at once with "|" as the value. No song changes, which is why the
  // chooser is not refilled.
  EXPECT_EQ(LeggiChiaveIndice(profile, kSezioneAlbum, "Blues", ""), "|");
  EXPECT_EQ(Buttons(), (Enabled{true, false, false, true}));
  EXPECT_EQ(songChooser.refills, 0);
  EXPECT_TRUE(ui.shown.empty());
  editor->cmdAnnulla->click();
  EXPECT_EQ(editor->Tag, "");
  EXPECT_TRUE(AlbumKey("Blues"));  // Cancel does not undo it
}

TEST_F(InfoBranoTest, RenameTwiceIsRefusedTheSecondTime) {
  Open(1);
  TypeAlbum("Pop");
  ui.answers = {vbOK};
  editor->cmdRinominaAlbum->click();
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz", "Pop"}));
  EXPECT_EQ(editor->AlbumText(), "Pop");
  // After a rename the new name stands as text without a selection, so Rename stays enabled and
  // the second click below reaches its check for duplicates.
  EXPECT_EQ(editor->AlbumListIndex(), -1);
  // Song 3 is not the one being edited; it follows because its album was "Rock" too.
  EXPECT_EQ(gSongs[3].Album, "Pop");
  EXPECT_EQ(songChooser.refills, 1);
  editor->cmdRinominaAlbum->click();
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[1].text, "Can't reate album \"Pop\" because it already exists!");
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz", "Pop"}));
  // New with the same name is not refused.
  editor->cmdInserisciAlbum->click();
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz", "Pop", "Pop"}));
}

TEST_F(InfoBranoTest, ASecondRenameToAnotherNameNeverRemovesAnotherAlbum) {
  Open(1);
  TypeAlbum("Pop");
  ui.answers = {vbOK, vbOK};
  editor->cmdRinominaAlbum->click();
  // The remembered album is still "Rock", whose item is gone; its position now holds another.
  TypeAlbum("Soul");
  editor->cmdRinominaAlbum->click();
  // The second rename adds "Soul" but finds no "Rock" to remove. Removing by the old position 2
  // would have taken "Pop" out.
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz", "Pop", "Soul"}));
  EXPECT_TRUE(AlbumKey("Jazz"));
  EXPECT_TRUE(AlbumKey("alpha"));
  EXPECT_TRUE(AlbumKey("Pop"));
  // The first rename left no song with "Rock", so the second has none to move and song 1 keeps
  // "Pop".
  EXPECT_EQ(gSongs[1].Album, "Pop");
}

TEST_F(InfoBranoTest, RenameFromNoneReplacesTheNoneItem) {
  ASSERT_TRUE(RegistraAlbum(profile, "?").ok());
  Open(2);
  TypeAlbum("Misc");
  ui.answers = {vbOK};
  editor->cmdRinominaAlbum->click();
  EXPECT_EQ(ui.shown.at(0).text,
            "Rename album \"<None>\" in \"Misc\" and assign to it currently assigned songs?");
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz", "Misc", "Rock"}));
  // From "<None>" the rename changes the list and the index, while the song keeps its "?".
  EXPECT_EQ(gSongs[2].Album, "?");
  EXPECT_EQ(LeggiChiaveIndice(profile, kSezioneAlbum, "Misc", ""), "0");
}

TEST_F(InfoBranoTest, RenameWithNoAlbumEverSelectedIsExplained) {
  Open(2);  // its album has no key, so nothing was selected
  TypeAlbum("Misc");
  // The remembered album is static and would survive from an earlier test; the fixture's
  // constructor clears it, which makes this case reachable in whatever order the tests run.
  editor->cmdRinominaAlbum->click();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kMsgRinominaSenzaAlbum);
  EXPECT_FALSE(AlbumKey("Misc"));
}

TEST_F(InfoBranoTest, TheRememberedAlbumOutlivesTheWindow) {
  Open(1);
  editor.reset();
  // Song 2 selects nothing, as "?" has no key, so opening it does not overwrite the "Rock"
  // remembered from the destroyed window.
  Open(2);
  EXPECT_EQ(frmInfoBrano::AlbumCorrente, "Rock");
  TypeAlbum("Pop");
  ui.answers = {vbOK};
  editor->cmdRinominaAlbum->click();
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz", "Pop"}));
  // The rename acts on the remembered album, not on the song being edited: song 2 is open, but
  // song 1 changes.
  EXPECT_EQ(gSongs[1].Album, "Pop");
}

TEST_F(InfoBranoTest, DeleteWithThreeSongsAndWithNone) {
  StoreSong("s4", "Four", "Di", "Rock");
  Load();
  Open(1);
  // Deleting an album in use asks twice, the second time with its songs listed, so two answers are
  // queued. An unused album asks once.
  ui.answers = {vbOK, vbOK};
  editor->cmdEliminaAlbum->click();
  EXPECT_EQ(ui.shown.size(), 2u);
  EXPECT_NE(ui.shown[1].text.find(" has 3 songs:"), string::npos);
  EXPECT_EQ(Items(), (std::vector<string>{"alpha", "Jazz"}));
  EXPECT_EQ(editor->AlbumText(), "");
  EXPECT_EQ(Buttons(), (Enabled{false, false, false, false}));
  EXPECT_EQ(songChooser.refills, 1);
  EXPECT_FALSE(AlbumKey("Rock"));

  editor->SetAlbumListIndex(1);  // Jazz, used by no song
  ui.answers = {vbOK};
  editor->cmdEliminaAlbum->click();
  EXPECT_EQ(ui.shown.size(), 3u);
  EXPECT_EQ(Items(), (std::vector<string>{"alpha"}));
  // The count stays at 1 because no song had "Jazz", and the chooser's list is refilled only when
  // songs change.
  EXPECT_EQ(songChooser.refills, 1);
  EXPECT_FALSE(AlbumKey("Jazz"));
}

TEST_F(InfoBranoTest, OkAndCancelAnswerThroughTheTagAndCloseAnswersNothing) {
  Open(1);
  editor->show();
  editor->txtTitolo->setText("Changed");
  editor->cmdOk->click();
  EXPECT_EQ(editor->Tag, "OK");
  EXPECT_FALSE(editor->isVisible());
  editor->show();
  // The tag still holds "OK" from the click above. Closing has to clear it, or the caller would
  // take the old answer for a new one.
  editor->close();
  EXPECT_EQ(editor->Tag, "");
  Open(1);
  editor->show();
  QTest::keyClick(editor.get(), Qt::Key_Escape);
  EXPECT_EQ(editor->Tag, "");
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(InfoBranoTest, ABarInTheTitleOrAuthorIsRefusedAndTheEditorStays) {
  Open(1);
  editor->show();
  // "|" separates title, author and album in an index entry such as "One|Ann|Rock", so inside a
  // field it would shift the ones after it.
  editor->txtAutore->setText("A|B");
  editor->cmdOk->click();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kMsgSeparatore);
  EXPECT_EQ(editor->Tag, "");
  EXPECT_TRUE(editor->isVisible());
}

}  // namespace
}  // namespace zelto::test
