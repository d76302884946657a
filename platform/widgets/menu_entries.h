#pragma once
// Menus and their entries made in code, each named (objectName) after its control, so that
// other windows and the tests find it by that name. Captions are UTF-8, with "&" before the
// access key.

#include <QKeySequence>

class QAction;
class QMenu;
class QMenuBar;

namespace zelto {

QMenu* Menu(QMenuBar* bar, const char* name, const char* caption);
QAction* Entry(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut = {},
               bool enabled = true);
QAction* Separator(QMenu* menu, const char* name);

}  // namespace zelto
