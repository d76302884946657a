/*
 * Shifts the buffered page's time to fit the end of the page before it, then writes the used slots
 * in order and empties the buffer.
 */
#include "converter/elabora_pagina.h"

#include <limits>

namespace zelto {
namespace {

Status Assign(std::int32_t& target, std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
    return Status::Fail(kErrOverflow, "page time beyond 32 bits");
  target = static_cast<std::int32_t>(value);
  return Status::Ok();
}

void Write(ZltOutput& out, std::int32_t tempo, std::int16_t tipo, const std::string& testo) {
  out.WriteLine(RigaEvento(tempo, tipo, testo));
  out.CountEventLine();
}

}  // namespace

Status ElaboraPagina(ConverterState& state, ZltOutput& out) {
  Evento& page = state.Pagina[1];
  Evento& firstStep = state.Pagina[2];
  const std::int64_t previous = state.FinePaginaPrec;
  // Taken in 64 bits so the subtraction cannot overflow; a negative gap matches no branch and
  // leaves the times alone.
  const std::int64_t gap = static_cast<std::int64_t>(page.Tempo) - previous;
  if (gap > 100) {
    if (previous >= 0) {
      // With the previous end at 100 and the page at 250, the blank goes out at 120 and the page
      // moves to 230.
      std::int32_t blankAt = 0;
      if (Status s = Assign(blankAt, previous + 20); !s) return s;
      Write(out, blankAt, kEventoPagina, {});
    }
    if (Status s = Assign(page.Tempo, static_cast<std::int64_t>(page.Tempo) - 20); !s) return s;
  } else if (gap >= 21) {
    // Even the smallest gap here keeps the order: 121 after 100 becomes 101.
    page.Tempo -= 20;
  } else if (gap >= 2) {
    page.Tempo = static_cast<std::int32_t>(previous + 1);
  } else if (gap >= 0) {
    // A page with a single step has no next step that the move could pass.
    const bool room =
        state.NumEventi < 3 || static_cast<std::int64_t>(state.Pagina[3].Tempo) - firstStep.Tempo > 1;
    if (room) {
      // Steps at 50 and 52 become 51 and 52; 50 and 51 never get here.
      if (Status s = Assign(firstStep.Tempo, static_cast<std::int64_t>(firstStep.Tempo) + 1); !s) return s;
    }
  }
  for (std::int16_t i = 1; i <= state.NumEventi; ++i) {
    const Evento& e = state.Pagina[static_cast<std::size_t>(i)];
    Write(out, e.Tempo, e.Tipo, e.Testo);
  }
  // Only the count is reset; FinePaginaPrec is not advanced here.
  state.NumEventi = 0;
  return Status::Ok();
}

}  // namespace zelto
