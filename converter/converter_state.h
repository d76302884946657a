#pragma once
// What the KAR converter keeps from one conversion to the next: the tempo map of the file
// being read, the page being built and where the page before it ended. Every conversion resets
// the counters before it reads anything; entries beyond a counter are stale and never read.
// Arrays are used from index 1, index 0 stands unused.

#include <array>
#include <cstdint>

#include "store/timeline.h"

namespace zelto {

// Tempo changes recorded from the first track; later ones are ignored.
inline constexpr std::int16_t kMaxTempi = 50;
// Slots of the page buffer: the page record and up to 255 highlight steps.
inline constexpr std::int16_t kSlotPagina = 256;
// Lines a page holds before a new line opens a new page.
inline constexpr std::int16_t kRighePagina = 3;

struct ConverterState {
  // Microseconds per quarter note of each recorded tempo change.
  std::array<std::int32_t, kMaxTempi + 1> Tempi{};
  // Tick position of each recorded change, counted from the start of the first track.
  std::array<std::int32_t, kMaxTempi + 1> TickTempi{};
  std::int16_t NumTempi = 0;
  // Number of the ZLT file being written (0 while none is open).
  std::int16_t FileUscita = 0;
  // Time in tenths of a second of the last highlight step of the page written before the one
  // in the buffer; -1 while no page has been written.
  std::int32_t FinePaginaPrec = -1;
  // The page being built: slot 1 the page (type 1, lines joined by "$E"), slots 2 on its
  // highlight steps (type 2, the number of characters of the page to colour).
  std::array<Evento, kSlotPagina + 1> Pagina{};
  // Used slots of Pagina: 0 empty, 2 right after a page is started.
  std::int16_t NumEventi = 0;
};

}  // namespace zelto
