#pragma once
// The chooser's properties command: the selected song edited through the modal editor, and the
// editor's answer saved to the song list, the index and the song file.

#include <functional>

#include "library/gui/info_brano_window.h"

class QWidget;

namespace zelto {

// Shows the loaded editor modally and returns when it is hidden or closed.
using MostraInfoBrano = std::function<void(frmInfoBrano&)>;

// With a song selected in the chooser: loads and shows the editor, saves its answer when it is
// "OK" (then refills the list, selects the song again and re-enables the commands), unloads
// the editor and gives the list the focus. Without a selection it does nothing. An empty
// `mostra` runs the editor's own modal loop.
void ModificaBrano(const InfoBranoServices& services, QWidget* parent, const MostraInfoBrano& mostra);

}  // namespace zelto
