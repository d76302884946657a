#pragma once
// The tempo map of a MIDI file and the time of a tick position in tenths of a second. Tempo
// changes come from the first track only; before the first one the file plays at 500,000
// microseconds per quarter note (120 beats per minute).

#include <cstdint>

#include "converter/converter_state.h"
#include "platform/core/result.h"
#include "platform/midifile/midifile.h"

namespace zelto {

inline constexpr std::int32_t kTempoPredefinito = 500000;

// Reads the set-tempo events of track 1 of the open file into Tempi, TickTempi and NumTempi:
// at most 50, a tempo equal to the last recorded one is not recorded again. Fails with the
// reader's failure, or with 6 (overflow) when the event count or a tick position does not fit
// the 16-bit and 32-bit counts.
Status LeggiTempi(Midifile& reader, ConverterState& state);

// Whole beats per minute of a tempo (60,000,000 / tempo, halves to even).
Result<std::int32_t> BattitiAlMinuto(std::int32_t tempo);

// Ticks per tenth of a second at a tempo for the file's division: ((bpm / 60) x division) / 10.
Result<double> TickPerDecimo(std::int32_t tempo, std::int32_t division);

// Time of a tick position in tenths of a second: the stretches of constant tempo from tick 0
// up to `tick`, each its length over its ticks per tenth, summed in order, then rounded
// (halves to even). Fails with 11 (division by zero) for a division or tempo of 0, and with 6
// when the time does not fit 32 bits.
Result<std::int32_t> TempoDiTick(const ConverterState& state, std::int32_t division, std::int32_t tick);

}  // namespace zelto
