#pragma once
// A MIDI file turned into what the sequencer plays: every channel and system-exclusive message
// of every track on one time line in microseconds, through the file's tempo map, and the
// length of the music.

#include <cstdint>
#include <vector>

#include "platform/core/result.h"
#include "platform/midifile/smf.h"
#include "platform/sequencer/synth.h"

namespace zelto {

// Times are kept below this bound (the largest millisecond count a 32-bit position holds).
inline constexpr std::int64_t kMaxSongMicros = std::int64_t{2147483647} * 1000;

// Tick to microseconds for one file: tempo changes of every track apply to the whole file
// (500000 microseconds per quarter note until the first one); with SMPTE division a tick is
// a fixed fraction of a second and tempo changes do not matter.
class TempoMap {
 public:
  // Fails for a division of 0 ticks per quarter note or 0 ticks per frame.
  static Result<TempoMap> Build(const SmfFile& file);
  double MicrosAt(std::uint64_t tick) const;

 private:
  struct Segment {
    std::uint64_t tick = 0;
    double micros = 0;
    double microsPerTick = 0;
  };
  std::vector<Segment> segments_;  // ascending ticks; segments_[0].tick == 0
};

struct TimedMessage {
  std::int64_t micros = 0;
  MidiMessage message;
};

struct Song {
  // In play order: ascending times; at one time, tracks in file order and within a track the
  // file's order.
  std::vector<TimedMessage> events;
  // The time of the last event of any track (its end-of-track event included).
  std::int64_t lengthMicros = 0;
};

// Fails (kErrInvalidData) when the file's division cannot time it.
Result<Song> BuildSong(const SmfFile& file);

}  // namespace zelto
