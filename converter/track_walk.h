#pragma once
// Walking the events of one track through the MIDI-file reader, with the 16-bit event count
// and the 32-bit tick position the converter keeps.

#include <cstdint>
#include <functional>

#include "platform/core/result.h"
#include "platform/midifile/midifile.h"

namespace zelto {

// A count read from the reader taken as a 16-bit count; fails with 6 above 32,767.
Result<std::int16_t> Conteggio16(const Result<int>& count);

// Adds a delta time to a 32-bit tick position; fails with 6 when the sum does not fit.
Status AvanzaTick(std::int32_t& tick, std::int32_t delta);

// What the walk tells of each event, the current one being selected in the reader.
struct EventoTraccia {
  std::int32_t tick = 0;  // sum of the delta times of the track up to this event
  int status = 0;         // status byte, 255 for a meta event
  int metaType = 0;       // type byte of a meta event
};

// Selects `track`, reads its event count and, event by event in file order, selects it, adds
// its delta time to the tick position and hands it to `onEvent`. Stops at the first failure,
// of the reader or of `onEvent`.
Status PercorriTraccia(Midifile& reader, int track,
                       const std::function<Status(const EventoTraccia&)>& onEvent);

}  // namespace zelto
