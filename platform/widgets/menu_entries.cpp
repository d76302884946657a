// Menus and entries made in code.
#include "platform/widgets/menu_entries.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zelto {

// The bar owns the menu it returns, so callers must not delete it.
QMenu* Menu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(name);
  return menu;
}

QAction* Entry(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
               bool enabled) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(name);
  // An empty sequence, the default argument, leaves the entry without a shortcut.
  action->setShortcut(shortcut);
  action->setEnabled(enabled);
  return action;
}

// A separator is an action too, so it can be named and later hidden like an entry.
QAction* Separator(QMenu* menu, const char* name) {
  QAction* action = menu->addSeparator();
  action->setObjectName(name);
  return action;
}

}  // namespace zelto
