#pragma once
// Opening and closing the wait box (see frm_message.h).

#include <string>

namespace zelto {

// Shows the wait box with `text` (UTF-8) and returns at once, leaving it on screen. The first
// call loads the window (centred, `Cancelled` cleared); while it is shown a further call only
// changes the text and, when Cancel is refused, the height. Without Cancel the button is hidden
// and the window is 1500 twips high, its top where the centring put it.
void MostraMessaggio(const std::string& text, bool allowCancel);

// Closes the wait box; the next MostraMessaggio loads a fresh one.
void NascondiMessaggio();

}  // namespace zelto
