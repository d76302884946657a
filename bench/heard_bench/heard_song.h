#pragma once
// The benchmark's song: every syllable falls on a sharp percussive note (claves on the
// percussion channel, nothing else sounding), at irregular gaps of 300 to 600 ms so that each
// onset in the recording belongs to one syllable only.

#include <cstdint>
#include <string>
#include <vector>

namespace zelto::bench {

struct HeardSong {
  // Milliseconds of the music at which each note starts (and its syllable is due).
  std::vector<std::int64_t> noteMillis;
  std::int64_t lengthMillis = 0;
};

// Writes `base`.zlt and `base`.mid of about `seconds` of music.
HeardSong WriteHeardSong(const std::string& base, int seconds);

// A song of `seconds` with one note a second (the race check on a device that never blocks).
std::string TickingSongBytes(int seconds);

}  // namespace zelto::bench
