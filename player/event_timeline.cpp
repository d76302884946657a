/*
 * Appends to the shared timeline globals, where events are numbered from 1 and slot 0 stays
 * unused, hence the extra element in the vector.
 */
#include "player/event_timeline.h"

#include <utility>

#include "store/timeline.h"

namespace zelto {

static_assert((kMassimoEventi - kEventiIniziali) % kEventiCrescita == 0 && kMassimoEventi <= 32767 &&
                  kMassimoEventi + kEventiCrescita > 32767,
              "the capacity stops growing at the last step that fits 16 bits");

Status InserisciEvento(std::int32_t time, std::int16_t type, std::string text) {
  if (TotaleEventi + 1 > MaxEventi) {
    // The sum is computed as int, so it cannot wrap: 32750 + 50 is 32800 and fails before anything
    // has changed.
    if (MaxEventi + kEventiCrescita > 32767) return Status::Fail(kErrOverflow, "Overflow");
    MaxEventi = static_cast<std::int16_t>(MaxEventi + kEventiCrescita);
  }
  if (Eventi.size() < static_cast<std::size_t>(MaxEventi) + 1)
    Eventi.resize(static_cast<std::size_t>(MaxEventi) + 1);
  ++TotaleEventi;
  Eventi[static_cast<std::size_t>(TotaleEventi)] = Evento{time, type, std::move(text)};
  return Status::Ok();
}

}  // namespace zelto
