// The worked example of a three-track karaoke file, kept as a golden pair under tests/data/kar.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/converter/conversion_fixture.h"
#include "tests/support/scripted_ui.h"

namespace zelto::test {
namespace {

// Reads in binary mode so that line ends reach the comparison unchanged. The root directory comes
// from the environment, or is the working directory when the variable is unset. A file that cannot
// be opened gives an empty string.
std::string DataFile(const std::string& name) {
  const char* root = std::getenv("ZELTO_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/tests/data/kar/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// How the golden input was made.
std::string WorkedExampleInput() {
  SmfTrackWriter conductor;
  conductor.Tempo(500000).Text("@KMIDI KARAOKE FILE").Text("@V0100").End();
  SmfTrackWriter words;
  words.Text("@LENGL").Text("@TWorked Example").Text("@TThe Author").Text("@ISomebody");
  // At takes a position from the start of the track and Wait a distance from the last event, so
  // this track ends at 24,480.
  words.At(11808)
      .Text("\\Hel")
      .At(12000)
      .Text("lo ")
      .At(12480)
      .Text("/world")
      .At(24000)
      .Text("\\Bye")
      .Wait(480)
      .End();
  SmfTrackWriter music;
  music.Channel(0xC0, {0}).At(11808).NoteOn(0, 60, 100).At(12000).NoteOff(0, 60);
  music.At(24000).NoteOn(0, 64, 100).Wait(480).NoteOff(0, 64).End();
  return SmfBytes(1, 480, {conductor, words, music});
}

using WorkedExampleTest = ConversionTest;

TEST_F(WorkedExampleTest, ConvertsToTheGoldenFileByteForByte) {
  const std::string input = DataFile("worked-example.kar");
  // Ties the stored input to the recipe above before anything is converted; a missing or altered
  // data file stops the test here.
  ASSERT_EQ(input, WorkedExampleInput());
  ScriptedUi ui;
  // Starting with the hourglass makes the later check for the default pointer mean something.
  ui.pointer = vbHourglass;
  tmp.Write("Worked.KAR", input);
  const ConversionOutcome r = converter.Converti(tmp / "Worked.KAR", tmp.path(), "Worked", Handler(), &ui);
  EXPECT_TRUE(r.recognised);
  EXPECT_FALSE(r.failure);
  EXPECT_EQ(r.eventLines, 7);
  EXPECT_EQ(r.zltPath, tmp / "Worked.zlt");
  EXPECT_EQ(tmp.Read("Worked.zlt"), DataFile("worked-example.zlt"));
  EXPECT_EQ(ui.pointer, vbDefault);
  EXPECT_TRUE(failures.empty());
  // After a conversion both ends are released: the reader is closed and the output file number is
  // back to 0.
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_EQ(converter.Stato().FileUscita, 0);
}

TEST_F(WorkedExampleTest, WithoutAKaraokeTagTheSameLinesAreWrittenButNotRecognised) {
  SmfTrackWriter conductor;
  conductor.Tempo(500000).End();
  SmfTrackWriter words;
  words.At(11808).Text("\\Hel").At(12000).Text("lo ").At(12480).Text("/world").At(24000).Text("\\Bye").End();
  const ConversionOutcome r = Convert(SmfBytes(1, 480, {conductor, words}));
  EXPECT_FALSE(r.recognised);
  EXPECT_FALSE(r.failure);
  // At 96 ticks a tenth the syllables fall at 123, 125, 130 and 250. Each page is shown 20 tenths
  // before its first syllable, at 103 and 230. The lines with 02 end in the length of the page
  // text reached so far: 3, 6, then 13, the two characters of $E included.
  const std::vector<std::string> want = {
      "0010301Hello $Eworld", "00123023", "00125026", "001300213", "0015001", "0023001Bye", "00250023"};
  EXPECT_EQ(Body(), want);
  EXPECT_EQ(tmp.Read("song.zlt").substr(0, 13), "Sorvalindo1.0");
  EXPECT_EQ(converter.Stato().FinePaginaPrec, 130);
}

TEST_F(WorkedExampleTest, HeaderLinesCarryTheVersionAndTheDateWithSlashes) {
  EXPECT_EQ(VersioneConvertitore(), "RadConv 4.1.11");
  // The converter takes its date from the function given here, so the header does not depend on
  // the day the test runs.
  KarConverter nextYear(reader, fs, [] { return CivilDate{31, 12, 2009}; });
  tmp.Write("a.kar", KaraokeFile({{10, "\\a"}}));
  ASSERT_TRUE(nextYear.Converti(tmp / "a.kar", tmp.path(), "a").recognised);
  const std::vector<std::string> body = Body("a.zlt");
  ASSERT_GE(body.size(), 2u);
  EXPECT_EQ(body[0], "*VERadConv 4.1.11");
  EXPECT_EQ(body[1], "*DA31/12/09");
}

}  // namespace
}  // namespace zelto::test
