// The tempo map of the first track and the time of a tick position.

#include "converter/tempo_map.h"
#include "converter/track_walk.h"

#include <gtest/gtest.h>

#include "tests/converter/conversion_fixture.h"

namespace zelto::test {
namespace {

// Tempo changes take slots from 1 up, since the count is raised before each store. Slot 0 is left
// alone, and an empty list gives a map with no changes. Ticks must be passed in ascending order,
// as nothing here sorts them.
ConverterState Map(std::initializer_list<std::pair<std::int32_t, std::int32_t>> changes) {
  ConverterState s;
  for (const auto& [tick, tempo] : changes) {
    ++s.NumTempi;
    s.TickTempi[static_cast<std::size_t>(s.NumTempi)] = tick;
    s.Tempi[static_cast<std::size_t>(s.NumTempi)] = tempo;
  }
  return s;
}

// The expected result is in tenths of a second, the unit of every time the converter writes.
struct TimeCase {
  const char* name;
  ConverterState map;
  std::int32_t division;
  std::int32_t tick;
  std::int32_t tenths;
};

TEST(TempoMapTest, TimeOfATickPosition) {
  // A tempo of 500,000 microseconds a beat is 120 beats a minute, which at 480 ticks a beat makes
  // 120 / 60 x 480 / 10 = 96 ticks a tenth, so 11,808 / 96 = 123. With two stretches each is
  // divided by its own rate and the results are added: 9,600 / 96 + 4,800 / 48 = 200. The halves
  // are 1,200 / 96 = 12.5 and 1,296 / 96 = 13.5, which go to the even neighbours 12 and 14.
  const std::vector<TimeCase> cases = {
      {"one tempo at tick 0", Map({{0, 500000}}), 480, 11808, 123},
      {"two stretches", Map({{0, 500000}, {9600, 1000000}}), 480, 14400, 200},
      {"no tempo: 120 beats per minute", Map({}), 480, 960, 10},
      {"default tempo up to the first change", Map({{960, 1000000}}), 480, 960 + 480, 20},
      {"a change at the tick itself is in force there", Map({{960, 1000000}}), 480, 960, 10},
      {"half rounds down to even", Map({{0, 500000}}), 480, 1200, 12},
      {"half rounds up to even", Map({{0, 500000}}), 480, 1296, 14},
      // 550,000 is 109 whole beats: 109 / 60 x 480 / 10 = 87.2 ticks a tenth.
      {"whole beats per minute", Map({{0, 550000}}), 480, 8720, 100},
      // 4,800,000 is 12.5 beats, taken as 12: 9.6 ticks a tenth.
      {"beats rounded to even", Map({{0, 4800000}}), 480, 960, 100},
      {"a negative division gives negative times", Map({}), -480, 960, -10},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<std::int32_t> t = TempoDiTick(c.map, c.division, c.tick);
    // A failed result has no time worth comparing, so the test stops here and shows the status
    // message instead.
    ASSERT_TRUE(t.ok()) << t.status.message;
    EXPECT_EQ(t.value, c.tenths);
  }
}

TEST(TempoMapTest, BeatsPerMinuteAreWholeAndRoundedToEven) {
  // 60,000,000 / 550,000 is 109.09, cut to the nearest whole number before any tick arithmetic
  // uses it.
  EXPECT_EQ(BattitiAlMinuto(550000).value, 109);
  EXPECT_EQ(BattitiAlMinuto(4800000).value, 12);
  EXPECT_EQ(BattitiAlMinuto(500000).value, 120);
  // An exact comparison of a floating-point value works because 96 has an exact binary form and
  // the beats are already whole.
  EXPECT_EQ(TickPerDecimo(500000, 480).value, 96.0);
  EXPECT_EQ(BattitiAlMinuto(0).status.code, kErrDivisionByZero);
}

TEST(TempoMapTest, ImpossibleTimesFail) {
  // A division of 0 fails even for tick 0, where no ticks would have to be converted.
  EXPECT_EQ(TempoDiTick(Map({}), 0, 0).status.code, kErrDivisionByZero);
  // Here the zero tempo is in force from the start, so reaching tick 10 needs a division by it. In
  // the last check below, 0xFFFFFF gives 3.58 beats, rounded to 4, and 20,000,000 ticks x 150
  // tenths is 3,000,000,000, beyond the 32-bit limit of 2,147,483,647.
  EXPECT_EQ(TempoDiTick(Map({{0, 0}}), 480, 10).status.code, kErrDivisionByZero);
  // A tempo of 0 that is never reached does no harm.
  EXPECT_EQ(TempoDiTick(Map({{1000, 0}}), 480, 960).value, 10);
  // The slowest tempo with a division of 1: 150 tenths a tick.
  EXPECT_EQ(TempoDiTick(Map({{0, 0xFFFFFF}}), 1, 20000000).status.code, kErrOverflow);
}

TEST(TempoMapTest, TickPositionsAndCountsMustFit) {
  // Fifteen below the largest 32-bit value, so the first step lands exactly on the limit and must
  // still succeed.
  std::int32_t tick = 0x7FFFFFF0;
  EXPECT_TRUE(AvanzaTick(tick, 15).ok());
  EXPECT_EQ(tick, 0x7FFFFFFF);
  EXPECT_EQ(AvanzaTick(tick, 1).code, kErrOverflow);
  // A refused advance leaves the position as it was; the caller never sees a wrapped, negative
  // tick.
  EXPECT_EQ(tick, 0x7FFFFFFF);
  EXPECT_EQ(Conteggio16(Result<int>::Of(32767)).value, 32767);
  // One past the largest signed 16-bit value is the first count refused.
  EXPECT_EQ(Conteggio16(Result<int>::Of(32768)).status.code, kErrOverflow);
  // A result that has already failed keeps its own code instead of being turned into an overflow.
  EXPECT_EQ(Conteggio16(Result<int>::Fail(kErrInvalidCall, "x")).status.code, kErrInvalidCall);
}

class LeggiTempiTest : public ::testing::Test {
 protected:
  // Writes the bytes to a real file, opens it and returns the state after the tempo pass. The
  // checks inside are EXPECT, because ASSERT can only be used in a function returning void.
  ConverterState Read(const std::string& bytes) {
    tmp.Write("t.mid", bytes);
    reader.SetFileName(tmp / "t.mid");
    EXPECT_TRUE(reader.Open().ok());
    ConverterState s;
    // LeggiTempi has to begin counting from zero itself; otherwise the changes of this file would
    // be stored from slot 8 on.
    s.NumTempi = 7;  // left from an earlier conversion
    const Status st = LeggiTempi(reader, s);
    EXPECT_TRUE(st.ok()) << st.message;
    return s;
  }
  TempDir tmp;
  LocalFileSystem fs;
  // The reader is built on fs, so fs has to be declared before it: members are built in order of
  // declaration and destroyed in reverse.
  Midifile reader{fs};
};

TEST_F(LeggiTempiTest, RecordsEachChangeOnceFromTheFirstTrackOnly) {
  SmfTrackWriter first;
  // Wait is relative, so the changes fall at ticks 0, 100, 200 and 300. The one at 100 repeats the
  // tempo in force and takes no slot, which leaves three.
  first.Tempo(500000)
      .Wait(100)
      .Tempo(500000)
      .Wait(100)
      .Tempo(600000)
      .NoteOn(0, 1, 1)
      .Wait(100)
      .Tempo(500000)
      .End();
  SmfTrackWriter second;
  // A tempo at tick 50 would stand between the first two recorded ones if this track were read as
  // well.
  second.Wait(50).Tempo(700000).End();
  const ConverterState s = Read(SmfBytes(1, 480, {first, second}));
  ASSERT_EQ(s.NumTempi, 3);
  EXPECT_EQ(s.Tempi[1], 500000);
  EXPECT_EQ(s.TickTempi[1], 0);
  EXPECT_EQ(s.Tempi[2], 600000);
  EXPECT_EQ(s.TickTempi[2], 200);
  EXPECT_EQ(s.Tempi[3], 500000);  // an earlier tempo that comes back is recorded again
  EXPECT_EQ(s.TickTempi[3], 300);
}

TEST_F(LeggiTempiTest, KeepsTheFirstFiftyChanges) {
  SmfTrackWriter first;
  // Change i falls at tick 10 x i with tempo 400,000 + i, so slot and content can be matched: the
  // 50th is 400,050 at tick 500. The ten after it must be dropped without an error.
  for (int i = 1; i <= 60; ++i) first.Wait(10).Tempo(static_cast<std::uint32_t>(400000 + i));
  first.End();
  const ConverterState s = Read(SmfBytes(1, 480, {first}));
  ASSERT_EQ(s.NumTempi, 50);
  EXPECT_EQ(s.Tempi[50], 400050);
  EXPECT_EQ(s.TickTempi[50], 500);
}

TEST_F(LeggiTempiTest, FailsWithoutAFirstTrack) {
  tmp.Write("none.mid", SmfBytes(1, 480, {}));
  reader.SetFileName(tmp / "none.mid");
  // A file with no tracks opens normally; the failure comes only when the first track is asked
  // for.
  ASSERT_TRUE(reader.Open().ok());
  ConverterState s;
  EXPECT_EQ(LeggiTempi(reader, s).code, kErrSubscript);
}

using TempoConversionTest = ConversionTest;

TEST_F(TempoConversionTest, TheFiftiethTempoHoldsAfterItsTick) {
  // 60 changes, one every 4,800 ticks, each unlike the one before. The first 49 alternate
  // between 500,000 and 500,001 (both 120 whole beats), the 50th (at 240,000) is 1,000,000 and
  // the later ones would be faster.
  SmfTrackWriter first;
  first.Text("@KMIDI KARAOKE FILE");
  for (std::uint32_t i = 1; i <= 60; ++i) {
    // The alternating last digit makes each change differ from the one before, since a repeated
    // tempo would not use up a slot and the limit of 50 would not be reached.
    first.At(i * 4800ull).Tempo(i < 50 ? 500000u + i % 2 : i == 50 ? 1000000u : 250000u + i);
  }
  first.End();
  SmfTrackWriter words;
  words.At(240000 + 4800 * 5).Text("\\late").End();
  ASSERT_TRUE(Convert(SmfBytes(1, 480, {first, words})).recognised);
  // 240,000 ticks at 96 a tenth, then 24,000 at 48: 2,500 + 500 tenths, shown 20 earlier.
  ASSERT_FALSE(EventLines().empty());
  // If the 51st change, at 244,800, were obeyed, the remaining 19,200 ticks would pass at 192 a
  // tenth: 2,500 + 100 + 100 tenths, and the line would begin 02680.
  EXPECT_EQ(EventLines()[0], "0298001late");
}

TEST_F(TempoConversionTest, EachConversionStartsFromItsOwnTempoMap) {
  SmfTrackWriter slow;
  // 60 beats a minute is 48 ticks a tenth, so the word at 9,600 falls at 200 tenths.
  slow.Tempo(1000000).Text("@KMIDI KARAOKE FILE").End();
  SmfTrackWriter words;
  words.At(9600).Text("\\a").End();
  ASSERT_TRUE(Convert(SmfBytes(1, 480, {slow, words}), "slow.kar").recognised);
  EXPECT_EQ(EventLines("slow.zlt")[1], "00200021");
  SmfTrackWriter untimed;
  untimed.Text("@KMIDI KARAOKE FILE").End();
  // The same converter runs again on a file without a tempo. At the default 96 ticks a tenth the
  // word falls at 100; a map left from the slow file would give 200 again.
  ASSERT_TRUE(Convert(SmfBytes(1, 480, {untimed, words}), "fast.kar").recognised);
  EXPECT_EQ(converter.Stato().NumTempi, 0);
  EXPECT_EQ(EventLines("fast.zlt")[1], "00100021");
}

}  // namespace
}  // namespace zelto::test
