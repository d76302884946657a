/*
 * Drives the options dialog through its own widgets and compares what each action leaves behind:
 * the dialog's working copy NuovaConfig, the global Config, the recorded registry writes and the
 * boxes and choosers shown. Edits land in NuovaConfig, and Config is expected to follow only after
 * an OK that goes through. Config, the font probe and the files a test depends on must be in place
 * before Open(), which loads the dialog; scripted answers must be queued before the click that
 * uses them. Tests that loop over cases open a new dialog each time but share the fixture's
 * doubles, so some clear the recorded choosers first.
 */
#include "options/gui/options_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <set>

#include <gtest/gtest.h>

#include "tests/options/gui/options_window_fixture.h"

namespace zelto {
namespace {

using test::OptionsWindowTest;
using Drawn = PrintedText;

// The row texts in list order, so that a whole list can be compared in one expectation; an empty
// list gives an empty result.
QStringList Items(const QComboBox& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items << list.itemText(i);
  return items;
}

// Makes one edit of each kind (check boxes, scroll bar, colour, directory) and then leaves without
// OK in three ways.
TEST_F(OptionsWindowTest, CancelEscapeAndTheCloseBoxChangeNothing) {
  const struct {
    const char* what;
    std::function<void(frmOpzioni&)> close;
  } ways[] = {
      {"Cancel", [](frmOpzioni& w) { w.cmdAnnulla->click(); }},
      {"Escape", [](frmOpzioni& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"close box", [](frmOpzioni& w) { w.close(); }},
  };
  // The doubles are not reset between the ways, so a write or message caused by one of them would
  // also fail those after it.
  for (const auto& way : ways) {
    const ConfigRec before = Config;
    auto window = Open();
    // Without this the isVisible check below would pass on a window that had never been on screen.
    window->show();
    window->chkFontBold->setChecked(false);
    window->chkAutoplay->setChecked(false);
    window->vscCompensation->setValue(40);
    dialogs.colourAnswers = {test::ScriptedDialogs::Colour(0x0000FF)};
    window->cmdColoreTesto->click();
    dialogs.fileAnswers = {test::ScriptedDialogs::File(dir / "elsewhere.zix")};
    window->cmdSfogliaDatabase->click();
    // Proves that an edit reached the working copy; otherwise an unchanged Config would prove
    // nothing.
    ASSERT_EQ(window->NuovaConfig.Testo, 0x0000FF) << way.what;

    way.close(*window);
    EXPECT_TRUE(window->Unloaded()) << way.what;
    EXPECT_FALSE(window->isVisible()) << way.what;
    EXPECT_EQ(Config, before) << way.what;
    EXPECT_TRUE(registry.writes.empty()) << way.what;
    // The question about a missing index belongs to OK. The first-run directory has no index here,
    // yet leaving must neither ask nor create one.
    EXPECT_TRUE(ui.shown.empty()) << way.what;
    EXPECT_EQ(chooser.unloads, 0) << way.what;
    EXPECT_FALSE(fs.FileExists(Database() + "zelto.zix").value) << way.what;

    // The next showing has the old values.
    auto again = Open();
    // The first-run values are bold on and compensation -1, both different from the edits above,
    // so leftovers of the closed dialog would show.
    EXPECT_TRUE(again->chkFontBold->isChecked()) << way.what;
    EXPECT_EQ(again->lblCompensation->text(), "-1") << way.what;
    EXPECT_EQ(again->lblOpenDir->text().toStdString(), Database()) << way.what;
  }
}

// OK with no edits still writes the full set of settings, not just changed ones.
TEST_F(OptionsWindowTest, OkOnAFirstRunWritesTheTwelveTextsAndLeavesTheWindowPlacementAlone) {
  auto window = Open();
  ui.answers = {vbYes};
  window->cmdOk->click();
  EXPECT_TRUE(window->Unloaded());
  // Expected pairs texts with names by position, so this also fixes the order of the writes.
  // Colours are stored as decimal text: 8421376 is 0x808000.
  EXPECT_EQ(registry.writes, Expected({"8421376", "8421504", "16777215", "0", "-1", "Arial", "24", "-1", "-1",
                                       Database(), "-1", "-1"}));
  for (const auto& w : registry.writes) EXPECT_EQ(w.key.find("Finestra"), std::string::npos) << w.key;
  // The first box is the question about the missing index, the second reports that the index was
  // made.
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[1].text, "Index creation completed.");
  EXPECT_EQ(chooser.unloads, 1);
}

// Refusing to create the index cancels the OK but not the dialog: the edit stays in NuovaConfig,
// and nothing is applied or saved.
TEST_F(OptionsWindowTest, NoAtTheIndexQuestionKeepsTheDialogOpenWithItsEdits) {
  const ConfigRec before = Config;
  auto window = Open();
  window->show();
  window->chkAutoplay->setChecked(false);
  // One answer for each of the two clicks on OK.
  ui.answers = {vbNo, vbNo};
  window->cmdOk->click();
  EXPECT_FALSE(window->Unloaded());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->NuovaConfig.Autoplay, 0);
  EXPECT_EQ(Config, before);
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_EQ(chooser.unloads, 0);
  // Asked again at the next OK.
  window->cmdOk->click();
  EXPECT_EQ(ui.shown.size(), 2u);
  EXPECT_FALSE(window->Unloaded());
}

// Follows a directory from the chooser through OK to the loaded song list, with the index made on
// the way.
TEST_F(OptionsWindowTest, YesCreatesTheIndexFromTheChosenDirectorysSongs) {
  const std::string songs = dir / "Songs/";
  ASSERT_TRUE(fs.MakeDirectory(songs));
  WriteSong(songs, "first", "One");
  WriteSong(songs, "second", "Two");
  auto window = Open();
  // No file of this name is written: only the directory part of the picked path counts.
  dialogs.fileAnswers = {test::ScriptedDialogs::File(songs + "anything.zix")};
  window->cmdSfogliaDatabase->click();
  ui.answers = {vbYes};
  window->cmdOk->click();
  EXPECT_TRUE(window->Unloaded());
  EXPECT_EQ(Config.OpenDir, songs);
  // Must hold before the entries are read. Songs are numbered from 1; the fixture fills slot 0
  // with an empty entry while the count is 0.
  ASSERT_EQ(gSongCount, 2);
  // Compared as a set because the order in which the directory lists its files is not fixed.
  EXPECT_EQ(std::set<std::string>({gSongs[1].Title, gSongs[2].Title}), std::set<std::string>({"One", "Two"}));
  EXPECT_NE(ReadAll(songs + "zelto.zix").find("[Album]\r\n?=|"), std::string::npos);
  EXPECT_EQ(ui.shown[0].text, "Karaoke index does not exists in " + songs + "\r\nCreate a new index?");
  EXPECT_EQ(chooser.unloads, 1);
}

// The directory keeps its closing slash, and a file in the root gives "/" alone. Cancel and
// failure both leave label and setting as they were.
TEST_F(OptionsWindowTest, DirectoryChooserTakesTheDirectoryOfThePickedFile) {
  const struct {
    const char* what;
    Result<std::string> answer;
    std::string shown;    // in lblOpenDir
    std::string openDir;  // "" = unchanged
  } cases[] = {
      {"a file in a directory", test::ScriptedDialogs::File("/media/Songs/whatever.txt"), "/media/Songs/",
       "/media/Songs/"},
      {"a file in the root", test::ScriptedDialogs::File("/zelto.zix"), "/", "/"},
      {"cancelled", test::ScriptedDialogs::Cancel(), "", ""},
      {"failed", test::ScriptedDialogs::Failure(), "", ""},
  };
  for (const auto& c : cases) {
    auto window = Open();
    // The double keeps its record between cases, and exactly one chooser is expected in each.
    dialogs.shown.clear();
    dialogs.fileAnswers = {c.answer};
    window->cmdSfogliaDatabase->click();
    const std::string openDir = c.openDir.empty() ? Database() : c.openDir;
    EXPECT_EQ(window->lblOpenDir->text().toStdString(), c.shown.empty() ? Database() : c.shown) << c.what;
    EXPECT_EQ(window->NuovaConfig.OpenDir, openDir) << c.what;
    ASSERT_EQ(dialogs.shown.size(), 1u) << c.what;
    const CommonDialogProperties& p = dialogs.shown[0].properties;
    EXPECT_EQ(p.DialogTitle, "Karaoke directory selection") << c.what;
    EXPECT_EQ(p.Flags, 0x280804u) << c.what;
    EXPECT_EQ(p.DefaultExt, "zix") << c.what;
    // Earlier cases picked other directories but never confirmed them with OK, so each new dialog
    // starts again from the first-run directory.
    EXPECT_EQ(p.InitDir, Database()) << c.what;
    EXPECT_EQ(p.FileName, "zelto.zix") << c.what;
    EXPECT_EQ(p.Filter, "") << c.what;
    // A chooser that fails is as silent as one that is cancelled.
    EXPECT_TRUE(ui.shown.empty()) << c.what;
  }
}

// Member pointers let one loop cover the four buttons, each with its title and the setting it
// edits.
TEST_F(OptionsWindowTest, ColourButtonsOpenTheirChooserAtTheFieldsColour) {
  const struct {
    const char* title;
    QPushButton* frmOpzioni::*button;
    std::int32_t ConfigRec::*field;
  } cases[] = {
      {"Text color", &frmOpzioni::cmdColoreTesto, &ConfigRec::Testo},
      {"Background color", &frmOpzioni::cmdColoreSfondo, &ConfigRec::Sfondo},
      {"Selection color", &frmOpzioni::cmdColoreSelezione, &ConfigRec::Selezione},
      {"Shadow color", &frmOpzioni::cmdColoreOmbra, &ConfigRec::Ombreggiatura},
  };
  for (const auto& c : cases) {
    auto window = Open();
    dialogs.shown.clear();
    const std::int32_t before = window->NuovaConfig.*c.field;
    // The first click is cancelled and must leave the field alone; the second brings a colour that
    // none of the first-run settings has, so finding it in the preview can only come from this
    // click.
    dialogs.colourAnswers = {test::ScriptedDialogs::Cancel<std::int32_t>(),
                             test::ScriptedDialogs::Colour(0x123456)};
    (window.get()->*c.button)->click();
    EXPECT_EQ(window->NuovaConfig.*c.field, before) << c.title;
    (window.get()->*c.button)->click();
    EXPECT_EQ(window->NuovaConfig.*c.field, 0x123456) << c.title;
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].properties.DialogTitle, c.title);
    EXPECT_EQ(dialogs.shown[0].properties.Flags, 5u) << c.title;
    EXPECT_EQ(dialogs.shown[0].properties.Color, before) << c.title;
    // The preview shows the new colour at once.
    const auto& drawn = window->Parole->Drawn();
    // The background is not among the printed texts, so it is looked for separately. The shadow
    // colour can be found because the shadow is on in the first-run settings.
    const bool used =
        window->Parole->BackColour() == 0x123456 ||
        std::any_of(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.colour == 0x123456; });
    EXPECT_TRUE(used) << c.title;
    // The colour is still only in the working copy, which also lets the next case start from the
    // first-run colours.
    EXPECT_EQ(Config.*c.field, before) << c.title;
  }
}

// The check box controls two things at once: whether the shadow's colour can be chosen and whether
// the preview prints the shadow.
TEST_F(OptionsWindowTest, ShadowSwitchEnablesItsColourAndDrawsTheShadow) {
  // The shadow is on in a first run, so it is switched off before loading to see the disabled
  // state.
  Config.Ombra = 0;
  auto window = Open();
  EXPECT_FALSE(window->cmdColoreOmbra->isEnabled());
  // Without a shadow the preview prints twice: the whole word, then its highlighted first half
  // over it.
  EXPECT_EQ(window->Parole->Drawn().size(), 2u);
  window->chkOmbra->setChecked(true);
  EXPECT_TRUE(window->cmdColoreOmbra->isEnabled());
  // Must hold before the prints are indexed. The shadow comes first, so that the word is painted
  // over it.
  ASSERT_EQ(window->Parole->Drawn().size(), 3u);
  const Drawn shadow = window->Parole->Drawn()[0];
  const Drawn word = window->Parole->Drawn()[1];
  EXPECT_EQ(shadow.x, word.x + 30);
  // The word is printed at y 200, so the shadow lies 30 below it as well as 30 to the right.
  EXPECT_EQ(shadow.y, 230);
  EXPECT_EQ(shadow.colour, Config.Ombreggiatura);
  // A switched-on setting is stored as -1, not 1.
  EXPECT_EQ(window->NuovaConfig.Ombra, -1);
  window->chkOmbra->setChecked(false);
  EXPECT_FALSE(window->cmdColoreOmbra->isEnabled());
  EXPECT_EQ(window->Parole->Drawn().size(), 2u);
  EXPECT_EQ(window->NuovaConfig.Ombra, 0);
}

// A size can be chosen by hand only while the automatic size is off. The switch changes no preview
// input, so it must not cause a redraw.
TEST_F(OptionsWindowTest, AutomaticSizeSwitchEnablesTheSizeListWithoutRedrawing) {
  Config.Nome = SomeFont();
  Config.Dimensione = 24;
  auto window = Open();
  EXPECT_EQ(window->lstFontSize->currentText(), "24");
  EXPECT_FALSE(window->lstFontSize->isEnabled());
  // A drawing clears the preview once, so an unchanged count at the end means that nothing was
  // redrawn.
  const int clears = window->Parole->Clears();
  window->chkAutoFont->setChecked(false);
  EXPECT_TRUE(window->lstFontSize->isEnabled());
  EXPECT_EQ(window->NuovaConfig.AutoFont, 0);
  window->chkAutoFont->setChecked(true);
  EXPECT_FALSE(window->lstFontSize->isEnabled());
  EXPECT_EQ(window->NuovaConfig.AutoFont, -1);
  EXPECT_EQ(window->Parole->Clears(), clears);
}

// The size list shows what the font really gives, not the sizes asked for, and the number chosen
// is the realised one.
TEST_F(OptionsWindowTest, FontListHoldsTheScreensFontsAndTheRealisedSizes) {
  Config.Nome = SomeFont();
  // 9.75 points are exactly 13 pixels at 96 DPI, so the configured size is one the probe can
  // return.
  Config.Dimensione = 9.75f;
  auto window = Open();
  // The configured font is one of the screen's own, so no extra row is added for it.
  EXPECT_EQ(window->lstFontName->count(), QFontDatabase::families().size());
  EXPECT_EQ(window->lstFontName->currentText().toStdString(), Config.Nome);
  EXPECT_EQ(probed, Config.Nome);
  const QStringList sizes = Items(*window->lstFontSize);
  // A pixel is 0.75 point at 96 DPI. The 57 rows match whole points 8 to 64 brought to the nearest
  // pixel: 8 is 10.67 pixels, becomes 11 and is listed as 8.25; 10 becomes 13 pixels, or 9.75; 11
  // becomes 15, or 11.25. That is why 10.5 does not appear.
  ASSERT_EQ(sizes.size(), 57);
  EXPECT_EQ(sizes.mid(0, 4), QStringList({"8.25", "9", "9.75", "11.25"}));
  EXPECT_EQ(sizes.last(), "63.75");
  EXPECT_EQ(window->lstFontSize->currentText(), "9.75");
  EXPECT_EQ(window->NuovaConfig.Dimensione, 9.75f);

  window->lstFontSize->setCurrentIndex(0);
  EXPECT_EQ(window->NuovaConfig.Dimensione, 8.25f);
}

TEST_F(OptionsWindowTest, SizesTheFontRealisesTheSameAreListedOnce) {
  Config.Nome = SomeFont();
  Config.Dimensione = 24;
  // Has to be set before Open, since loading the dialog already probes the sizes. Requests up to 9
  // give 9, those below 20 give 12 and the rest 24.5, so 24 itself is never realised.
  probe = [](float p) { return p <= 9 ? 9.0f : p < 20 ? 12.0f : 24.5f; };
  auto window = Open();
  EXPECT_EQ(Items(*window->lstFontSize), QStringList({"9", "12", "24.5"}));
  // The configured size is not realised: nothing chosen, the size kept.
  EXPECT_EQ(window->lstFontSize->currentIndex(), -1);
  EXPECT_EQ(window->NuovaConfig.Dimensione, 24.0f);
}

// A configured font missing from the screen must survive a visit to the dialog: nothing is
// selected and no sizes are listed, yet OK writes back the same name and size.
TEST_F(OptionsWindowTest, AFontTheScreenLacksKeepsItsNameAndSize) {
  Config.Nome = "No Such Font Anywhere";
  Config.Dimensione = 13.5f;
  Config.Grassetto = 0;
  auto window = Open();
  EXPECT_EQ(window->lstFontName->currentIndex(), -1);
  EXPECT_EQ(window->lstFontSize->count(), 0);
  // The preview is drawn even though neither list has a selection.
  ASSERT_FALSE(window->Parole->Drawn().empty());
  TempWrite(Database() + "zelto.zix", "[Songs]\r\n");
  window->cmdOk->click();
  // Guards the indexing below; position 5 is the font name and 6 its size. The index file written
  // above keeps OK from asking, so no answer is scripted.
  ASSERT_EQ(registry.writes.size(), 12u);
  EXPECT_EQ(registry.writes[5].text, "No Such Font Anywhere");
  EXPECT_EQ(registry.writes[6].text, "13.5");

  // Choosing a font afterwards lists its sizes and keeps the size until one is chosen.
  Config.Dimensione = 13.5f;
  // Config still names the missing font, so the list opens with no selection and the move to row 0
  // counts as a change.
  auto other = Open();
  other->lstFontName->setCurrentIndex(0);
  EXPECT_EQ(other->lstFontSize->count(), 57);
  EXPECT_EQ(other->NuovaConfig.Dimensione, 13.5f);
}

// "Arial", the first run's font, is drawn through its metric twin (fonts-liberation2), which
// the desktop lists under its own name only.
TEST_F(OptionsWindowTest, AFontDrawnThroughAStandInIsListedChosenWithItsSizes) {
  // Preconditions: on a machine that lists Arial itself, the test stops here, because there would
  // be no extra row to check.
  ASSERT_FALSE(QFontDatabase::families().contains("Arial"));
  ASSERT_EQ(Config.Nome, "Arial");
  ASSERT_EQ(Config.Dimensione, 24.0f);
  auto window = Open();
  // One row more than the screen's families: the configured name is added to the list.
  EXPECT_EQ(window->lstFontName->count(), QFontDatabase::families().size() + 1);
  const int chosen = window->lstFontName->currentIndex();
  ASSERT_GE(chosen, 0);
  EXPECT_EQ(window->lstFontName->currentText(), "Arial");
  // The added name has to stand in its sorted place, ignoring case, and not just at the end. In
  // the first row there is no neighbour above to compare.
  if (chosen > 0) {
    EXPECT_LT(window->lstFontName->itemText(chosen - 1).compare("Arial", Qt::CaseInsensitive), 0);
  }
  // The probe is asked with the configured name, not with that of the font drawn in its place.
  EXPECT_EQ(probed, "Arial");
  EXPECT_EQ(window->lstFontSize->count(), 57);
  EXPECT_EQ(window->lstFontSize->currentText(), "24");
  // The stored settings stay as they were.
  TempWrite(Database() + "zelto.zix", "[Songs]\r\n");
  window->cmdOk->click();
  ASSERT_EQ(registry.writes.size(), 12u);
  EXPECT_EQ(registry.writes[5].text, "Arial");
  EXPECT_EQ(registry.writes[6].text, "24");
}

// Stored values can lie outside the scroll bar's range. The thumb then stops at the limit, but
// label and working copy keep the stored number: 250 shows "250" with the thumb at 100. Placing
// the thumb at load must therefore not count as an edit.
TEST_F(OptionsWindowTest, CompensationShownAndKeptAtEveryStoredValue) {
  const struct {
    std::int32_t stored;
    int thumb;
  } cases[] = {{-100, -100}, {100, 100}, {-1, -1}, {0, 0}, {250, 100}, {-3000, -100}};
  for (const auto& c : cases) {
    Config.Compensazione = c.stored;
    auto window = Open();
    EXPECT_EQ(window->lblCompensation->text(), QString::number(c.stored)) << c.stored;
    EXPECT_EQ(window->vscCompensation->value(), c.thumb) << c.stored;
    EXPECT_EQ(window->NuovaConfig.Compensazione, c.stored) << c.stored;
  }
  // A move takes the scroll bar's value.
  Config.Compensazione = 250;
  auto window = Open();
  // The step starts from the thumb at 100, not from the stored 250, so the result is 99 and not
  // 249.
  window->vscCompensation->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(window->NuovaConfig.Compensazione, 99);
  EXPECT_EQ(window->lblCompensation->text(), "99");
}

// Starts from the first-run value -1: a single step gives 0 and a page step gives 1, so a page is
// also just one unit.
TEST_F(OptionsWindowTest, ScrollBarMovesByOneBetweenItsLimits) {
  auto window = Open();
  QScrollBar& bar = *window->vscCompensation;
  EXPECT_EQ(bar.minimum(), -100);
  EXPECT_EQ(bar.maximum(), 100);
  bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(window->lblCompensation->text(), "0");
  bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(window->NuovaConfig.Compensazione, 1);
}

TEST_F(OptionsWindowTest, ScrollBarArrowsMoveTheValueByOne) {
  Config.Compensazione = 5;
  auto window = Open();
  window->show();
  // The page with the scroll bar has to be the current one for the bar to be laid out and take the
  // clicks.
  window->SSTab1->setCurrentIndex(2);
  QScrollBar& bar = *window->vscCompensation;
  // Filled by hand because the scroll bar's own initStyleOption is protected. The style needs
  // orientation, range and position to work out where the arrows lie.
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = Qt::Vertical;
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  const auto centre = [&](QStyle::SubControl part) {
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
  };
  // The first arrow lowers 5 to 4, and two clicks on the other raise it to 6.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, centre(QStyle::SC_ScrollBarSubLine));
  EXPECT_EQ(window->lblCompensation->text(), "4");
  QTest::mouseClick(&bar, Qt::LeftButton, {}, centre(QStyle::SC_ScrollBarAddLine));
  QTest::mouseClick(&bar, Qt::LeftButton, {}, centre(QStyle::SC_ScrollBarAddLine));
  EXPECT_EQ(window->lblCompensation->text(), "6");
  EXPECT_EQ(window->NuovaConfig.Compensazione, 6);
}

// A stored flag other than 0 loads as checked. The working copy then holds -1 even where 1 was
// stored, without a click.
TEST_F(OptionsWindowTest, ChecksFollowTheSettingsAtLoad) {
  const struct {
    std::int16_t flag;
    bool checked;
    std::int16_t stored;
  } cases[] = {{-1, true, -1}, {1, true, -1}, {0, false, 0}};
  for (const auto& c : cases) {
    // All four flags are set alike, so that one loop can check all the boxes.
    Config.Grassetto = Config.AutoFont = Config.Ombra = Config.Autoplay = c.flag;
    auto window = Open();
    for (QCheckBox* box : {window->chkFontBold, window->chkAutoFont, window->chkOmbra, window->chkAutoplay})
      EXPECT_EQ(box->isChecked(), c.checked) << box->objectName().toStdString() << " " << c.flag;
    EXPECT_EQ(window->NuovaConfig.Grassetto, c.stored);
    EXPECT_EQ(window->NuovaConfig.AutoFont, c.stored);
    EXPECT_EQ(window->NuovaConfig.Ombra, c.stored);
    EXPECT_EQ(window->NuovaConfig.Autoplay, c.stored);
  }
}

}  // namespace
}  // namespace zelto
