// How syllables become pages and highlight steps, and which tags become header lines.

#include <gtest/gtest.h>

#include "tests/converter/conversion_fixture.h"

namespace zelto::test {
namespace {

// In the expected lines the first five digits are the time and the next two the kind: 01 is
// followed by the page's text, 02 by the number of characters highlighted so far.
struct PageCase {
  const char* name;
  std::vector<std::pair<int, std::string>> texts;  // tenths, text
  std::vector<std::string> lines;                  // event lines written
};

using PagesTest = ConversionTest;

TEST_F(PagesTest, SyllablesBecomePagesAndSteps) {
  // A line break is stored as $E and counts as two characters: in a$Eb$Ec the steps are 1, 4 and
  // 7. The literals with \xAB are split because the c of ciao is a hex digit and would be read as
  // part of the escape.
  const std::vector<PageCase> cases = {
      {"a slash before any page opens the first page",
       {{50, "/One"}, {60, " two"}},
       {"0003001One two", "00050023", "00060027"}},
      {"a fourth line opens a new page holding the text after the slash",
       {{10, "\\a"}, {20, "/b"}, {30, "/c"}, {40, "/d"}},
       {"0000001a$Eb$Ec", "00010021", "00020024", "00030027", "0003101d", "00040021"}},
      {"syllables before the first page are dropped",
       {{10, "x"}, {20, "y"}, {30, "\\Go"}, {35, "ne"}},
       {"0001001Gone", "00030022", "00035024"}},
      {"leading blanks of a syllable are kept and an empty text adds a step",
       {{30, "\\a"}, {31, "  b"}, {32, ""}},
       {"0001001a  b", "00030021", "00031024", "00032024"}},
      {"a first page at 0 shows its first step one tenth later",
       {{0, "\\A"}, {2, "b"}},
       {"0000001Ab", "00001021", "00002022"}},
      {"the first step stays when the next one is only a tenth later",
       {{0, "\\A"}, {1, "b"}},
       {"0000001Ab", "00000021", "00001022"}},
      {"the only step of a page at 0 moves one tenth later", {{0, "\\A"}}, {"0000001A", "00001021"}},
      {"a long pause clears the words two seconds after the last syllable",
       {{150, "\\a"}, {160, "b"}, {261, "\\c"}},
       {"0013001ab", "00150021", "00160022", "0018001", "0024101c", "00261021"}},
      {"a short pause shows the next page a tenth after the last syllable",
       {{150, "\\a"}, {160, "b"}, {175, "\\c"}},
       {"0013001ab", "00150021", "00160022", "0016101c", "00175021"}},
      {"texts are copied byte for byte",
       {{40, "\\Perch\xE8 "},
        {41,
         "\xAB"
         "ciao\xBB"}},
       {"0002001Perch\xE8 \xAB"
        "ciao\xBB",
        "00040027", "000410213"}},
      {"a line break inside a text becomes a blank",
       {{40, "\\a\r\nb"}, {41, "c\n"}},
       {"0002001a  bc ", "00040024", "00041026"}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ConversionOutcome r = Convert(KaraokeFile(c.texts));
    EXPECT_TRUE(r.recognised);
    EXPECT_FALSE(r.failure);
    EXPECT_EQ(EventLines(), c.lines);
    // The blank page that clears the words counts as an event line too; header lines do not.
    EXPECT_EQ(r.eventLines, static_cast<int>(c.lines.size()));
  }
}

// A page holds 256 entries, itself and 255 steps. Later text is still appended, so the page line
// ends up 310 characters long while its last step stops at 255.
TEST_F(PagesTest, AFullPageTakesMoreTextButNoMoreSteps) {
  std::vector<std::pair<int, std::string>> texts = {{10, "\\s"}};
  for (int i = 0; i < 300; ++i) texts.push_back({11 + i, "x"});
  // Lines added to a full page are not counted, so they never open a new page.
  texts.push_back({400, "/y"});
  // On a page with room the third slash would be the fourth line and start a new page; here all
  // three stay on the full one.
  texts.push_back({401, "/z"});
  texts.push_back({402, "/w"});
  ASSERT_TRUE(Convert(KaraokeFile(texts)).recognised);
  const std::vector<std::string> lines = EventLines();
  ASSERT_EQ(lines.size(), 256u);  // the page and 255 steps
  EXPECT_EQ(lines[0], "0000001s" + std::string(300, 'x') + "$Ey$Ez$Ew");
  EXPECT_EQ(lines[1], "00010021");
  EXPECT_EQ(lines[255], "0026402255");  // the 254th syllable, at 10 + 254 tenths
  // Nothing follows to push the page out, so the end of the pass has to write it and empty the
  // buffer.
  EXPECT_EQ(converter.Stato().NumEventi, 0);
}

TEST_F(PagesTest, TagsBecomeHeaderLinesWhenTheyAreMet) {
  const ConversionOutcome r = Convert(KaraokeFile({{0, "@TFirst"},
                                                   {0, "@TSecond"},
                                                   {0, "@TThird"},
                                                   {0, "@IBy me"},
                                                   {0, "@IBy you"},
                                                   {0, "@LENGL"},
                                                   {0, "@"},
                                                   {10, "\\a"},
                                                   {200, "\\b"},
                                                   {210, "@KAgain"},
                                                   {211, "@kother tag"}}));
  EXPECT_TRUE(r.recognised);
  // A tag met after a page was written stands among the page lines.
  const std::vector<std::string> want = {
      "*VERadConv 4.1.11", "*DA09/03/24",       "*TIFirst",    "*AUSecond", "*BYBy me", "0000001a",
      "00010021",          "*VERadConv 4.1.11", "*DA09/03/24", "0003001",   "0018001b", "00200021",
  };
  // A page is held back until the next one starts or the words end, while a tag's lines go out at
  // once. So the @K at 210 stands before page b, which began at 200, and before the blank page at
  // 30.
  EXPECT_EQ(Body(), want);
}

// Whether a title was taken is judged by its text, not by the tag having been met. The empty @T
// writes a bare *TI, the next one is the title again, and only the third becomes the author.
TEST_F(PagesTest, AnEmptyTitleLeavesTheNextTitleTagToBeTakenAgain) {
  Convert(KaraokeFile({{0, "@T"}, {0, "@TTitle"}, {0, "@TAuthor"}, {5, "\\a"}}));
  const std::vector<std::string> body = Body();
  ASSERT_GE(body.size(), 5u);
  EXPECT_EQ(body[2], "*TI");
  EXPECT_EQ(body[3], "*TITitle");
  EXPECT_EQ(body[4], "*AUAuthor");
}

struct RecognitionCase {
  const char* name;
  std::string file;
  bool recognised;
};

// The tag has a track of its own, placed either before or after the words. Its tempo of 500000
// equals the MIDI default, so moving the tempo track does not change the times.
std::string WordsAfterTheTag(bool tagFirst) {
  SmfTrackWriter conductor;
  conductor.Tempo(500000).End();
  SmfTrackWriter words;
  words.At(960).Text("\\Hel").Text("lo").End();
  SmfTrackWriter late;
  late.Text("@KMIDI KARAOKE FILE").End();
  return tagFirst ? SmfBytes(1, 480, {late, conductor, words}) : SmfBytes(1, 480, {conductor, words, late});
}

// Both conditions are needed, and the tag must be met by the time the words are read. Missing
// either one is no failure: the file is still written.
TEST_F(PagesTest, AFileIsRecognisedByItsKaraokeTagAndAStartedPage) {
  SmfTrackWriter conductor;
  conductor.Tempo(500000).Text("@KMIDI KARAOKE FILE").End();
  SmfTrackWriter untagged;
  untagged.Tempo(500000).End();
  SmfTrackWriter syllablesOnly;
  // Neither text begins with a slash or backslash, so both are dropped and no page starts.
  syllablesOnly.Text("Hel").Text("lo").End();
  SmfTrackWriter page;
  page.Text("\\Hel").Text("lo").End();
  const std::vector<RecognitionCase> cases = {
      {"tag and page", KaraokeFile({{10, "\\a"}}), true},
      {"no page started", SmfBytes(1, 480, {conductor, syllablesOnly}), false},
      {"no karaoke tag", SmfBytes(1, 480, {untagged, page}), false},
      {"tag only in a track after the words", WordsAfterTheTag(false), false},
      {"tag in a track before the words", WordsAfterTheTag(true), true},
  };
  for (const RecognitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ConversionOutcome r = Convert(c.file);
    EXPECT_EQ(r.recognised, c.recognised);
    EXPECT_FALSE(r.failure);
    EXPECT_EQ(tmp.Read("song.zlt").substr(0, 13), "Sorvalindo1.0");
  }
}

TEST_F(PagesTest, WordsComeFromTheFirstTrackThatStartsAPage) {
  SmfTrackWriter conductor;
  conductor.Tempo(500000).Text("@KMIDI KARAOKE FILE").Text("@TFrom track one").End();
  SmfTrackWriter words;
  words.At(960).Text("\\one").End();
  SmfTrackWriter later;
  // If this track were read, its @T would be the second one and add an *AU line, and its syllable
  // would add a page. The exact comparison below rules out both.
  later.Text("@TNever read").At(960).Text("\\two").End();
  ASSERT_TRUE(Convert(SmfBytes(1, 480, {conductor, words, later})).recognised);
  const std::vector<std::string> want = {"*VERadConv 4.1.11", "*DA09/03/24", "*TIFrom track one",
                                         "0000001one", "00010023"};
  EXPECT_EQ(Body(), want);
}

// Texts and notes share one track, so the deltas of the notes between two syllables must count
// towards the time of the second.
TEST_F(PagesTest, WordsInATrackWithNotesAreTimedByTheirOwnPositions) {
  SmfTrackWriter only;
  only.Tempo(500000).Text("@KMIDI KARAOKE FILE").Wait(480).NoteOn(0, 60, 90).Wait(480).NoteOff(0, 60);
  // The note-on with velocity 0 is a note-off at the same tick. The two waits of 96 put the second
  // syllable at tick 2,112, which is 22 tenths.
  only.Wait(960).Text("\\La").Wait(96).NoteOn(0, 62, 90).Running({62, 0}).Wait(96).Text("la").End();
  ASSERT_TRUE(Convert(SmfBytes(0, 480, {only})).recognised);
  // 1,920 ticks at 96 a tenth: 20 tenths; a first page with a gap of 21 is shown 20 earlier.
  const std::vector<std::string> want = {"0000001Lala", "00020022", "00022024"};
  EXPECT_EQ(EventLines(), want);
}

}  // namespace
}  // namespace zelto::test
