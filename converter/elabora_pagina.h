#pragma once
// Writing the page in the converter's buffer: its start time is moved against the end of the
// page before it, then its lines go to the ZLT file and the buffer empties.

#include "converter/converter_state.h"
#include "converter/zlt_output.h"
#include "platform/core/result.h"

namespace zelto {

// By the gap in tenths between the page's time and FinePaginaPrec (for the first page, with
// FinePaginaPrec -1, the page time plus 1):
//   more than 100  a blank page line at FinePaginaPrec + 20 (not before the first page), and
//                  the page is shown 20 earlier;
//   21 to 100      the page is shown 20 earlier;
//   2 to 20        the page is shown one tenth after FinePaginaPrec;
//   0 or 1         the page keeps its time, and its first step moves one tenth later when the
//                  next step is more than one tenth after it (or when it is the only step).
// Then slots 1 to NumEventi are written in order and NumEventi becomes 0. Fails with 6 when a
// moved time does not fit 32 bits.
Status ElaboraPagina(ConverterState& state, ZltOutput& out);

}  // namespace zelto
