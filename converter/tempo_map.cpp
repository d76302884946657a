/*
 * Records the tempo changes of track 1 and turns tick positions into tenths of a second.
 * LeggiTempi must have filled the state before TempoDiTick is called, which walks the recorded
 * changes from the start on each call. Entries are numbered from 1, with Tempi and TickTempi
 * sharing the index.
 */
#include "converter/tempo_map.h"

#include "converter/track_walk.h"
#include "store/number_text.h"

namespace zelto {

Status LeggiTempi(Midifile& reader, ConverterState& state) {
  state.NumTempi = 0;
  return PercorriTraccia(reader, 1, [&](const EventoTraccia& ev) {
    if (ev.status != 255 || ev.metaType != 81 || state.NumTempi >= kMaxTempi) return Status::Ok();
    const Result<std::int32_t> tempo = reader.Tempo();
    if (!tempo) return tempo.status;
    // A tempo that repeats the one in force changes nothing.
    if (state.NumTempi > 0 && state.Tempi[static_cast<std::size_t>(state.NumTempi)] == tempo.value)
      return Status::Ok();
    ++state.NumTempi;
    state.Tempi[static_cast<std::size_t>(state.NumTempi)] = tempo.value;
    state.TickTempi[static_cast<std::size_t>(state.NumTempi)] = ev.tick;
    return Status::Ok();
  });
}

Result<std::int32_t> BattitiAlMinuto(std::int32_t tempo) {
  using R = Result<std::int32_t>;
  if (tempo == 0) return R::Fail(kErrDivisionByZero, "tempo of 0 microseconds per quarter note");
  // The rate is rounded to whole beats before any time is worked out, so 700,000 microseconds
  // (85.71) is timed as 86.
  const auto bpm = RoundToInt32(60000000.0 / static_cast<double>(tempo));
  if (!bpm) return R::Fail(kErrOverflow, "beats per minute beyond 32 bits");
  return R::Of(*bpm);
}

Result<double> TickPerDecimo(std::int32_t tempo, std::int32_t division) {
  const Result<std::int32_t> bpm = BattitiAlMinuto(tempo);
  if (!bpm) return Result<double>::Fail(bpm.status);
  // At 120 beats and a division of 480 this is 2 x 480 / 10 = 96 ticks per tenth.
  return Result<double>::Of(((static_cast<double>(bpm.value) / 60.0) * static_cast<double>(division)) / 10.0);
}

Result<std::int32_t> TempoDiTick(const ConverterState& state, std::int32_t division, std::int32_t tick) {
  using R = Result<std::int32_t>;
  // With 96 ticks per tenth up to a change at tick 960 and 48 after it, tick 1440 gives 10 + 10 =
  // 20 tenths. The sum stays fractional until the end, so rounding errors do not pile up from
  // stretch to stretch.
  double tenths = 0;
  std::int32_t start = 0;
  std::int32_t tempo = kTempoPredefinito;
  // Each stretch runs from one change (or tick 0) to the next; a change at `tick` itself is in
  // force there and adds a stretch of length 0.
  const auto addStretch = [&](std::int32_t end) -> Status {
    const Result<double> perTenth = TickPerDecimo(tempo, division);
    if (!perTenth) return perTenth.status;
    if (perTenth.value == 0) return Status::Fail(kErrDivisionByZero, "division of 0 ticks per quarter note");
    tenths += static_cast<double>(static_cast<std::int64_t>(end) - start) / perTenth.value;
    return Status::Ok();
  };
  for (std::int16_t k = 1; k <= state.NumTempi; ++k) {
    const std::int32_t at = state.TickTempi[static_cast<std::size_t>(k)];
    // Stopping at the first later change relies on the entries being in tick order, as the walk
    // records them.
    if (at > tick) break;
    if (Status s = addStretch(at); !s) return R::Fail(s);
    start = at;
    tempo = state.Tempi[static_cast<std::size_t>(k)];
  }
  if (Status s = addStretch(tick); !s) return R::Fail(s);
  const auto rounded = RoundToInt32(tenths);
  if (!rounded) return R::Fail(kErrOverflow, "time beyond 32 bits");
  return R::Of(*rounded);
}

}  // namespace zelto
