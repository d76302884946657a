/*
 * Generates the benchmark's songs from fixed patterns. WriteHeardSong drives the lyric lines, the
 * notes and the returned times from one millisecond counter, so a syllable and its note cannot
 * drift apart. TickingSongBytes only returns MIDI bytes and leaves the writing to its caller.
 */
#include "bench/heard_bench/heard_song.h"

#include <cstdio>
#include <fstream>

#include "tests/support/smf_writer.h"

namespace zelto::bench {

namespace {

constexpr int kClaves = 75;
constexpr int kPercussion = 9;
constexpr int kSyllablesPerPage = 8;
// Multiples of 100, because lyric times are in tenths of a second and the division by 100 would
// drop any remainder.
constexpr int kGaps[] = {300, 400, 500, 300, 600, 400};

}  // namespace

HeardSong WriteHeardSong(const std::string& base, int seconds) {
  HeardSong song;
  // 120 bpm and 500 ticks a quarter: one tick is one millisecond.
  test::SmfTrackWriter t;
  t.Tempo(500000);
  std::ofstream zlt(base + ".zlt", std::ios::binary);
  zlt << "Sorvalindo1.0\r\n*TIHeard\r\n";
  char line[64];
  std::int64_t at = 2000;
  int gap = 0;
  while (at + 1500 < std::int64_t{seconds} * 1000) {
    // The page comes 100 ms before its first syllable; each syllable colours three more
    // characters ("ta " without its blank).
    std::snprintf(line, sizeof line, "%05lld01", static_cast<long long>((at - 100) / 100));
    std::string page;
    for (int s = 0; s < kSyllablesPerPage; ++s) page += "ta ";
    zlt << line << page << "\r\n";
    // The bound is tested again because the time advances inside the page, so the last page may
    // keep syllables that are never coloured.
    for (int s = 0; s < kSyllablesPerPage && at + 1500 < std::int64_t{seconds} * 1000; ++s) {
      // At 2000 ms the first syllable gives "00020022": time 00020, type 02, coloured up to
      // character 2.
      std::snprintf(line, sizeof line, "%05lld02%d", static_cast<long long>(at / 100), 3 * s + 2);
      zlt << line << "\r\n";
      t.At(static_cast<std::uint64_t>(at)).NoteOn(kPercussion, kClaves, 127);
      t.At(static_cast<std::uint64_t>(at) + 50).NoteOff(kPercussion, kClaves);
      song.noteMillis.push_back(at);
      at += kGaps[gap++ % (sizeof kGaps / sizeof kGaps[0])];
    }
  }
  song.lengthMillis = std::int64_t{seconds} * 1000;
  // An empty page half a second before the end, later than any syllable.
  std::snprintf(line, sizeof line, "%05lld01", static_cast<long long>(song.lengthMillis / 100 - 5));
  zlt << line << "\r\n";
  t.At(static_cast<std::uint64_t>(song.lengthMillis)).End();
  std::ofstream(base + ".mid", std::ios::binary) << test::SmfBytes(0, 500, {t});
  return song;
}

std::string TickingSongBytes(int seconds) {
  test::SmfTrackWriter t;
  t.Tempo(500000);
  for (int s = 0; s < seconds; ++s) {
    t.At(static_cast<std::uint64_t>(s) * 1000).NoteOn(0, 60, 100);
    t.At(static_cast<std::uint64_t>(s) * 1000 + 500).NoteOff(0, 60);
  }
  t.At(static_cast<std::uint64_t>(seconds) * 1000).End();
  return test::SmfBytes(0, 500, {t});
}

}  // namespace zelto::bench
