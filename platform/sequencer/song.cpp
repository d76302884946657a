#include "platform/sequencer/song.h"

#include <algorithm>
#include <cmath>

#include "platform/core/rounding.h"

namespace zelto {

namespace {

std::int64_t ToMicros(double micros) {
  if (!(micros > 0)) return 0;
  if (micros >= static_cast<double>(kMaxSongMicros)) return kMaxSongMicros;
  return static_cast<std::int64_t>(RoundHalfEven(micros));
}

// A complete system-exclusive message (0xF0 ... 0xF7) without its framing bytes; escaped
// packets (0xF7) and messages cut into pieces cannot be sent on their own and are left out.
bool SysExMessage(const SmfEvent& event, MidiMessage& out) {
  if (event.status != kSmfSysEx || event.data.empty() || event.data.back() != '\xF7') return false;
  out.status = 0xF0;
  out.sysex.assign(event.data.begin(), event.data.end() - 1);
  return true;
}

// The events of every track that `keep` accepts, in play order: ascending ticks, at one tick
// the tracks in file order, within a track the file's order.
template <class Keep>
std::vector<const SmfEvent*> Merged(const SmfFile& file, Keep keep) {
  std::vector<const SmfEvent*> out;
  for (const SmfTrack& track : file.tracks) {
    for (const SmfEvent& event : track.events) {
      if (keep(event)) out.push_back(&event);
    }
  }
  // Tracks are stored one after the other and each in tick order, so a stable sort by tick
  // gives exactly that order.
  std::stable_sort(out.begin(), out.end(),
                   [](const SmfEvent* a, const SmfEvent* b) { return a->ticks < b->ticks; });
  return out;
}

}  // namespace

Result<TempoMap> TempoMap::Build(const SmfFile& file) {
  TempoMap map;
  if (file.division & 0x8000) {
    // SMPTE: the high byte is minus the frames per second (29 stands for 29.97 drop-frame).
    const int fps = -static_cast<int>(static_cast<std::int8_t>(file.division >> 8));
    const int ticksPerFrame = file.division & 0xFF;
    if (fps <= 0 || ticksPerFrame == 0) {
      return Result<TempoMap>::Fail(kErrInvalidData, "the MIDI file's time division is not valid");
    }
    const double framesPerSecond = fps == 29 ? 29.97 : fps;
    map.segments_.push_back({0, 0, 1e6 / (framesPerSecond * ticksPerFrame)});
    return Result<TempoMap>::Of(std::move(map));
  }
  if (file.division == 0) {
    return Result<TempoMap>::Fail(kErrInvalidData, "the MIDI file's time division is 0");
  }
  const double division = file.division;
  // A tempo of 0 would stop the time; such an event is not a tempo.
  const auto changes = Merged(file, [](const SmfEvent& e) { return e.IsTempo() && e.Tempo() > 0; });
  map.segments_.push_back({0, 0, 500000.0 / division});
  for (const SmfEvent* change : changes) {
    Segment& last = map.segments_.back();
    const double perTick = change->Tempo() / division;
    if (change->ticks == last.tick) {
      last.microsPerTick = perTick;  // the later change at one tick wins
      continue;
    }
    const double at = last.micros + static_cast<double>(change->ticks - last.tick) * last.microsPerTick;
    map.segments_.push_back({change->ticks, at, perTick});
  }
  return Result<TempoMap>::Of(std::move(map));
}

double TempoMap::MicrosAt(std::uint64_t tick) const {
  auto it = std::upper_bound(segments_.begin(), segments_.end(), tick,
                             [](std::uint64_t t, const Segment& s) { return t < s.tick; });
  const Segment& s = *(it - 1);
  return s.micros + static_cast<double>(tick - s.tick) * s.microsPerTick;
}

Result<Song> BuildSong(const SmfFile& file) {
  Result<TempoMap> map = TempoMap::Build(file);
  if (!map) return Result<Song>::Fail(map.status);
  Song song;
  std::uint64_t lastTick = 0;
  for (const SmfTrack& track : file.tracks) {
    if (!track.events.empty()) lastTick = std::max(lastTick, track.events.back().ticks);
  }
  const auto playable =
      Merged(file, [](const SmfEvent& e) { return e.IsChannel() || e.status == kSmfSysEx; });
  song.events.reserve(playable.size());
  for (const SmfEvent* event : playable) {
    TimedMessage timed;
    timed.micros = ToMicros(map.value.MicrosAt(event->ticks));
    if (event->IsChannel()) {
      timed.message.status = event->status;
      timed.message.data1 = static_cast<std::uint8_t>(event->Byte(0) & 0x7F);
      timed.message.data2 = static_cast<std::uint8_t>(event->Byte(1) & 0x7F);
    } else if (!SysExMessage(*event, timed.message)) {
      continue;
    }
    song.events.push_back(std::move(timed));
  }
  song.lengthMicros = ToMicros(map.value.MicrosAt(lastTick));
  return Result<Song>::Of(std::move(song));
}

}  // namespace zelto
