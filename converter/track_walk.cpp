/*
 * Steps through one track and keeps the running tick position for the callback. The reader is a
 * cursor: the track is selected first, then each event, and both the walk and the callback read
 * from the event selected last.
 */
#include "converter/track_walk.h"

#include <limits>
#include <string>

namespace zelto {

Result<std::int16_t> Conteggio16(const Result<int>& count) {
  using R = Result<std::int16_t>;
  if (!count) return R::Fail(count.status);
  if (count.value > std::numeric_limits<std::int16_t>::max() ||
      count.value < std::numeric_limits<std::int16_t>::min())
    return R::Fail(kErrOverflow, "count " + std::to_string(count.value) + " beyond 32767");
  return R::Of(static_cast<std::int16_t>(count.value));
}

Status AvanzaTick(std::int32_t& tick, std::int32_t delta) {
  // The sum is taken in 64 bits so that it cannot wrap before the range check; on failure the
  // caller's tick is left as it was.
  const std::int64_t sum = static_cast<std::int64_t>(tick) + delta;
  if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min())
    return Status::Fail(kErrOverflow, "tick position beyond 32 bits");
  tick = static_cast<std::int32_t>(sum);
  return Status::Ok();
}

Status PercorriTraccia(Midifile& reader, int track,
                       const std::function<Status(const EventoTraccia&)>& onEvent) {
  if (Status s = reader.SelectTrack(track); !s) return s;
  const Result<std::int16_t> count = Conteggio16(reader.EventCount());
  if (!count) return count.status;
  // Declared outside the loop because its tick accumulates: deltas of 10, 0 and 5 give positions
  // 10, 10 and 15. Events the callback ignores still move it on.
  EventoTraccia ev;
  for (int e = 1; e <= count.value; ++e) {
    if (Status s = reader.SelectEvent(e); !s) return s;
    const Result<std::int32_t> delta = reader.DeltaTime();
    if (!delta) return delta.status;
    if (Status s = AvanzaTick(ev.tick, delta.value); !s) return s;
    const Result<int> status = reader.StatusByte();
    if (!status) return status.status;
    const Result<int> type = reader.MetaType();
    if (!type) return type.status;
    ev.status = status.value;
    ev.metaType = type.value;
    if (Status s = onEvent(ev); !s) return s;
  }
  return Status::Ok();
}

}  // namespace zelto
