#pragma once
// The Enter key in every window of the program: it presses the push button that has the keyboard
// focus, which a dialog draws as its default button meanwhile; with the focus on anything else
// it goes on to the window, where a dialog's default button takes it.

class QApplication;

namespace zelto {

// Installs the rule for every window of `app`; a second call changes nothing.
void EnterPressesTheFocusedButton(QApplication& app);

}  // namespace zelto
