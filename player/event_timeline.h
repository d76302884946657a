#pragma once
// Appending to the loaded song's timeline (store/timeline.h).

#include <cstdint>
#include <string>

#include "platform/core/result.h"

namespace zelto {

// The largest capacity the timeline reaches: it grows by 50 from 100 within 16 bits.
inline constexpr std::int16_t kMassimoEventi = 32750;

// Appends one event, raising the capacity by 50 when the timeline is full. Fails with
// kErrOverflow when the capacity would pass 16 bits (more than 32750 events).
Status InserisciEvento(std::int32_t time, std::int16_t type, std::string text);

}  // namespace zelto
