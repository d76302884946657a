/*
 * Calls ConfermaOpzioni, the work behind OK, without a window and checks its order of decisions. A
 * missing index in the chosen directory is asked about first, and No returns false before anything
 * is changed. Otherwise the settings are written and copied to Config, the song list is loaded
 * again from the index and the song chooser is unloaded. Failures to save the settings or the
 * index are reported but do not make the call return false. The last test checks the text form of
 * the settings alone.
 */
#include "options/options_ok.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/options/options_fixture.h"

namespace zelto {
namespace {

using test::FaultyFileSystem;
using test::FsOp;
using test::OptionsTest;

using OptionsOk = OptionsTest;

// The settings are unchanged here, yet all twelve are written, in a fixed order.
TEST_F(OptionsOk, FirstRunYesWritesTheTwelveSettingsInOrderAndMakesTheIndex) {
  ConfigRec nuova = Config;
  ui.answers = {vbYes};
  ASSERT_TRUE(ConfermaOpzioni(nuova, services));

  EXPECT_EQ(registry.writes, Expected({"8421376", "8421504", "16777215", "0", "-1", "Arial", "24", "-1", "-1",
                                       Database(), "-1", "-1"}));
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, "Karaoke index does not exists in " + Database() + "\r\nCreate a new index?");
  EXPECT_EQ(ui.shown[0].style, 308);
  EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");
  EXPECT_EQ(ui.shown[1].text, "Index creation completed.");
  EXPECT_EQ(ui.shown[1].style, 64);
  // The directory holds no songs, so the song section is empty, while the album section still gets
  // its one entry. Lines end in CR LF.
  EXPECT_EQ(ReadAll(Database() + "zelto.zix"), "[Songs]\r\n[Album]\r\n?=|\r\n");
  EXPECT_EQ(chooser.unloads, 1);
}

TEST_F(OptionsOk, NoAtTheQuestionChangesNothing) {
  const ConfigRec before = Config;
  ConfigRec nuova = Config;
  // An edit that must not leak: without it, Config would equal its old value even if it had been
  // overwritten.
  nuova.Testo = 255;
  ui.answers = {vbNo};
  EXPECT_FALSE(ConfermaOpzioni(nuova, services));
  EXPECT_EQ(Config, before);
  EXPECT_TRUE(registry.writes.empty());
  EXPECT_FALSE(fs.FileExists(Database() + "zelto.zix").value);
  EXPECT_EQ(chooser.unloads, 0);
  EXPECT_EQ(ui.shown.size(), 1u);
}

TEST_F(OptionsOk, YesEntersTheDirectorysSongsAndReloadsTheList) {
  WriteSong(Database(), "alpha", "First");
  WriteSong(Database(), "beta", "Second");
  ConfigRec nuova = Config;
  ui.answers = {vbYes};
  ASSERT_TRUE(ConfermaOpzioni(nuova, services));
  // Stops the test before entries 1 and 2 are read from a list that may be shorter.
  ASSERT_EQ(gSongCount, 2);
  // In the order the directory lists them.
  const std::set<std::string> names = {gSongs[1].FileName + "=" + gSongs[1].Title,
                                       gSongs[2].FileName + "=" + gSongs[2].Title};
  EXPECT_EQ(names, std::set<std::string>({"alpha=First", "beta=Second"}));
  const std::string index = ReadAll(Database() + "zelto.zix");
  // The song header carries only a title, so the field between the two bars is empty.
  EXPECT_NE(index.find("alpha=First||?"), std::string::npos) << index;
  EXPECT_NE(index.find("[Album]\r\n?=|"), std::string::npos) << index;
  EXPECT_EQ(chooser.unloads, 1);
}

// With an index present there is no question, and the directory is not searched for songs.
TEST_F(OptionsOk, AnExistingIndexIsNotAskedForAndOnlyReloaded) {
  TempWrite(Database() + "zelto.zix", "[Songs]\r\nsong=Title|Author|?\r\n[Album]\r\n?=|\r\n");
  ConfigRec nuova = Config;
  nuova.Compensazione = 12;
  nuova.OpenDir.pop_back();  // OK adds the separator
  ASSERT_TRUE(ConfermaOpzioni(nuova, services));
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(Config.OpenDir, Database());
  EXPECT_EQ(Config.Compensazione, 12);
  ASSERT_EQ(registry.writes.size(), 12u);
  // Positions 9 and 10 are the directory and the compensation in the fixed order of writes. The
  // directory is saved with its separator put back.
  EXPECT_EQ(registry.writes[9].text, Database());
  EXPECT_EQ(registry.writes[10].text, "12");
  // The directory has no song files, so this one song can only come from the index text.
  EXPECT_EQ(gSongCount, 1);
  EXPECT_EQ(chooser.unloads, 1);
}

TEST_F(OptionsOk, AnIndexThatCannotBeWrittenIsNotAnnouncedAsMade) {
  // The fault hits only the index file. The settings live in another file, so their saves still
  // succeed.
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, "zelto.zix", kErrPermissionDenied);
  ConfigRec nuova = Config;
  ui.answers = {vbYes};
  // A failed index does not count as a refusal: the call still returns true, and the chooser is
  // unloaded as usual.
  ASSERT_TRUE(ConfermaOpzioni(nuova, services));
  EXPECT_EQ(registry.writes.size(), 12u);  // the settings are saved all the same
  for (const auto& m : ui.shown) EXPECT_NE(m.text, "Index creation completed.");
  EXPECT_GE(ui.shown.size(), 2u);  // the question, then the reload's own report
  EXPECT_EQ(chooser.unloads, 1);
}

// Covers a store that refuses every save and one that refuses a single save. Either way the new
// settings take effect for the running program.
TEST_F(OptionsOk, SettingsThatCannotBeSavedAreToldAndStillApplied) {
  const struct {
    const char* what;
    int failures;  // of the settings store's saves; -1: every one
  } cases[] = {{"the store cannot be written at all", -1}, {"one save fails", 1}};
  for (const auto& c : cases) {
    // An existing index keeps the question out, so the warning is the only box that can appear.
    TempWrite(Database() + "zelto.zix", "[Songs]\r\n[Album]\r\n?=|\r\n");
    fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, "HKEY_CURRENT_USER.reg", kErrPermissionDenied,
                                      c.failures);
    ui.shown.clear();
    chooser.unloads = 0;
    ConfigRec nuova = Config;
    nuova.Testo = 255;
    ASSERT_TRUE(ConfermaOpzioni(nuova, services)) << c.what;
    // One warning in all, even when each of the twelve saves fails.
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].text, kMsgOpzioniNonSalvate) << c.what;
    EXPECT_EQ(ui.shown[0].style, vbExclamation) << c.what;
    EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player") << c.what;
    EXPECT_EQ(Config.Testo, 255) << c.what;
    EXPECT_EQ(chooser.unloads, 1) << c.what;
  }
  // A store that takes the writes again says nothing.
  fs.fault = nullptr;
  ui.shown.clear();
  ConfigRec nuova = Config;
  ASSERT_TRUE(ConfermaOpzioni(nuova, services));
  EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
}

// The index is really there, but the test for it fails. That is treated as missing, so the user is
// asked, and No again changes nothing.
TEST_F(OptionsOk, AFailingExistenceTestAsksAsForAMissingIndex) {
  TempWrite(Database() + "zelto.zix", "[Songs]\r\n[Album]\r\n?=|\r\n");
  fs.fault = FaultyFileSystem::Fail(FsOp::kFileExists, "zelto.zix", kErrDiskNotReady);
  const ConfigRec before = Config;
  ConfigRec nuova = Config;
  ui.answers = {vbNo};
  EXPECT_FALSE(ConfermaOpzioni(nuova, services));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].style, 308);
  EXPECT_EQ(Config, before);
}

// Numbers are written in decimal, and the size uses the given decimal separator: 8.25 with ','
// becomes "8,25". Switches are written as 0 or -1, so an Autoplay of 1 becomes "-1". The two
// colours left unset come out as "0".
TEST(TestiImpostazioni, TextForms) {
  ConfigRec c;
  c.Testo = -5;
  c.Ombreggiatura = 0x7FFFFFFF;
  c.Nome = "Times New Roman";
  c.Dimensione = 8.25f;
  c.AutoFont = 0;
  c.Grassetto = -1;
  c.Ombra = 0;
  c.OpenDir = "/music/";
  c.Compensazione = -1;
  c.Autoplay = 1;
  const auto texts = TestiImpostazioni(c, ',');
  ASSERT_EQ(texts.size(), 12u);
  const char* expected[] = {"-5",   "2147483647", "0", "0",       "0",  "Times New Roman",
                            "8,25", "-1",         "0", "/music/", "-1", "-1"};
  // The texts come in the same order as the registry writes; the setting's name is printed on a
  // mismatch.
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].text, expected[i]) << texts[i].name;
}

}  // namespace
}  // namespace zelto
