/*
 * Feeds good, missing and damaged songs to the player window and checks what it opens, shows and
 * keeps. Songs come in through Form_Load, as a command line, or through CaricaBrano followed by
 * PreparaBrano, which sets up the slider, label and font size. Messages are collected in ui.shown,
 * so a test can read their text, style and the pointer at that moment.
 */
#include <QLabel>
#include <QSlider>

#include "store/timeline.h"
#include "tests/player/gui/window_fixture.h"

namespace zelto {
namespace {

using test::Screen;

class LoadingTest : public test::WindowTest {
 protected:
  // Returns the path without extension, the form CaricaBrano takes. The first five digits of an
  // event line are tenths of a second: "00005" puts the page at 0.5 s and "00008" its step at 0.8
  // s.
  std::string GoodSong(const std::string& base, const std::string& title, int millis = 5000) {
    const std::string midi = test::OneNoteMidi(millis);
    return WriteSong(base, {"Sorvalindo1.0", "*TI" + title, "0000501" + title, "00008023"}, &midi);
  }
};

TEST_F(LoadingTest, UpperCaseExtensionIsKeptSoTheWordsFileIsMissing) {
  const std::string path = GoodSong("song", "A");
  // Only the capitals make this fail: .ZLT stays part of the song's path, so the words file is
  // looked for under a name that does not exist. The missing-file warning comes first, then the
  // parameter error.
  window->Form_Load(path + ".ZLT");
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, kMsgZltMancante);
  EXPECT_EQ(ui.shown[0].style, 48);
  EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");
  EXPECT_EQ(ui.shown[1].text, "Wrong parameter: '" + path + ".ZLT'");
  EXPECT_EQ(ui.shown[1].style, 16);
  EXPECT_EQ(ui.shown[1].pointerWhileShown, vbDefault);
  EXPECT_EQ(PercorsoBrano, path + ".ZLT");  // the failed path is kept
  EXPECT_FALSE(window->mnuSoundPlay->isEnabled());
}

TEST_F(LoadingTest, PathsWithApostrophesAndMidExtensionLoad) {
  const std::string path = GoodSong("song", "A");
  window->Form_Load("'" + path + ".mid'");
  EXPECT_TRUE(ui.shown.empty());
  // The sequencer gets the extension in capitals, while the message for a refused file spells it
  // .mid.
  EXPECT_EQ(sequencer->FileName(), path + ".MID");
  EXPECT_EQ(PercorsoBrano, path);
}

TEST_F(LoadingTest, ALoneDoubleQuoteIsNoArgument) {
  // Stripping the quote leaves nothing, so this must take the path without a song and raise no
  // parameter error.
  window->Form_Load("\"");
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(sequencer->FileName().empty());
}

TEST_F(LoadingTest, SecondsOfTheLengthRoundHalvesToEven) {
  // 2.5 s gives 2 and 3.5 s gives 4. Rounding halves up would turn the first into 3, so that case
  // tells the two rules apart.
  for (const auto& [millis, max, label] : {std::tuple{2500, 2, "0' 02\""}, std::tuple{3500, 4, "0' 04\""}}) {
    const std::string path = GoodSong("len" + std::to_string(millis), "L", millis);
    ASSERT_TRUE(window->CaricaBrano(path));
    window->PreparaBrano();
    EXPECT_EQ(window->sldPosition->maximum(), max);
    EXPECT_EQ(window->lblTrackLength->text(), label);
  }
}

TEST_F(LoadingTest, MissingMidiFileKeepsThePreviousSongPlayable) {
  window->Form_Load("");
  const std::string first = GoodSong("first", "First");
  ASSERT_TRUE(window->CaricaBrano(first));
  window->PreparaBrano();
  // The null pointer leaves the MIDI file unwritten. The words are readable, so the load fails on
  // the music alone, and the first song must stay open and keep its title.
  const std::string second = WriteSong("second", {"Sorvalindo1.0", "0001001x"}, nullptr);
  EXPECT_FALSE(window->CaricaBrano(second));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, kMsgMidMancante);
  EXPECT_EQ(ui.shown[0].style, 48);
  EXPECT_EQ(ui.pointer, vbDefault);
  EXPECT_EQ(sequencer->FileName(), first + ".MID");
  EXPECT_EQ(window->windowTitle(), "Zelto Player 98 4.1 beta - First");
  window->mnuSoundPlay_Click();
  EXPECT_EQ(sequencer->Mode(), kMciModePlay);
}

TEST_F(LoadingTest, ARefusedMidiFileGivesTheOpenMessageWithNumberAndDescription) {
  window->Form_Load("");
  // The text begins with the genuine MIDI signature, so looking at the first four characters is
  // not enough to refuse it.
  const std::string garbage = "MThd this is not a MIDI file";
  const std::string path = WriteSong("bad", {"Sorvalindo1.0", "*TIBad", "0001001x"}, &garbage);
  EXPECT_FALSE(window->CaricaBrano(path));
  ASSERT_EQ(ui.shown.size(), 1u);
  const std::string& text = ui.shown[0].text;
  EXPECT_EQ(text.rfind("Can't open " + path + ".mid (err.", 0), 0u) << text;
  EXPECT_EQ(ui.shown[0].style, 16);
  EXPECT_EQ(ui.shown[0].title, "Zelto Karaoke Player");
  // A number other than 0, then " - " and a description, then ")".
  const std::size_t number = text.find("(err.") + 5;
  // Searching from the number on keeps a dash in the path from being taken for this one.
  const std::size_t dash = text.find(" - ", number);
  ASSERT_NE(dash, std::string::npos);
  EXPECT_GT(std::stoi(text.substr(number, dash - number)), 0);
  // The dash takes three characters and the closing bracket one, so a size above dash + 4 means a
  // description of at least one character.
  EXPECT_GT(text.size(), dash + 4);
  EXPECT_EQ(text.back(), ')');
  EXPECT_EQ(ui.shown[0].pointerWhileShown, vbDefault);
  EXPECT_EQ(sequencer->Mode(), kMciModeNotReady);
  // The player goes on: a good song loads afterwards.
  EXPECT_TRUE(window->CaricaBrano(GoodSong("good", "Good")));
}

TEST_F(LoadingTest, DamagedWordsFilesTakeTheReadersFailurePaths) {
  window->Form_Load("");
  const std::string midi = test::OneNoteMidi(1000);
  struct Case {
    std::string zlt;
    std::string message;
  };
  const std::string base = dir / "damaged";
  // An empty file fails on its first read, and the signature is compared with its case. In the
  // last one the five time characters are "9E+99", a number far too large for a time.
  const Case cases[] = {
      {"", "Error reading " + base + ".ZLT!"},
      {"sorvalindo1.0\r\n", "That's not a Sorvalindo1.0 file!"},
      {"Sorvalindo1.0\r\n9E+9901x\r\n", "Error reading " + base + ".ZLT!"},
  };
  for (const Case& c : cases) {
    ui.shown.clear();
    dir.Write("damaged.zlt", c.zlt);
    // The music is good in each round, so the failure comes from the words file.
    dir.Write("damaged.mid", midi);
    EXPECT_FALSE(window->CaricaBrano(base));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, c.message);
    EXPECT_EQ(ui.pointer, vbDefault);
    EXPECT_FALSE(window->mnuSoundPlay->isEnabled());  // nothing is open
  }
}

TEST_F(LoadingTest, AutomaticFontSizeFitsTheWidestPage) {
  window->Form_Load("");
  const std::string midi = test::OneNoteMidi(1000);
  const std::string path = WriteSong(
      "wide", {"Sorvalindo1.0", "00001001short", "0002001" + std::string(60, 'W') + "$Eshort"}, &midi);
  ASSERT_TRUE(window->CaricaBrano(path));
  window->PreparaBrano();
  const float size = window->Parole->FontSize();
  EXPECT_LT(size, Config.Dimensione + 8);
  EXPECT_LE(window->Parole->TextWidth(std::string(60, 'W')), window->Parole->Width());
  // One size larger must overflow, which shows that the chosen size is the largest that fits and
  // not merely a small one.
  window->Parole->SetFontSize(size + 1);
  EXPECT_GT(window->Parole->TextWidth(std::string(60, 'W')), window->Parole->Width());
}

TEST_F(LoadingTest, ACommandLineSongGetsItsFontSizeForTheFullWidthWordsArea) {
  // The song is prepared before the window first appears: the words area must already span
  // the window, or the automatic size would fit the pages to the narrower design width.
  const std::string midi = test::OneNoteMidi(1000);
  const std::string line(40, 'W');
  const std::string path = WriteSong("cmd", {"Sorvalindo1.0", "0000101" + line}, &midi);
  window->Form_Load(path);
  EXPECT_EQ(window->Parole->width(), window->client->width());
  const float size = window->Parole->FontSize();
  EXPECT_LE(window->Parole->TextWidth(line), window->Parole->Width());
  // At Config.Dimensione + 8 the size is at its upper limit and a larger one might still fit, so
  // the overflow is checked only below it.
  if (size < Config.Dimensione + 8) {
    window->Parole->SetFontSize(size + 1);
    EXPECT_GT(window->Parole->TextWidth(line), window->Parole->Width());
  }
}

}  // namespace
}  // namespace zelto
