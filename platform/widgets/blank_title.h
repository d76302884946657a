#pragma once
// A window whose title is empty: the desktop would show the program's name in its title bar and
// task switcher instead, so the window it is handed carries a blank title.

class QWidget;

namespace zelto {

// For the top-level `window`, now and whenever its native window is made again.
void KeepTitleBlank(QWidget& window);

}  // namespace zelto
