#pragma once
// Checks shared by the window layout tests: a rectangle given in twips, and a menu's entries
// in order with their names, captions, shortcuts and (where given) enabled state.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QRect>
#include <optional>
#include <vector>

#include "platform/widgets/twips.h"

namespace zelto::test {

inline QRect Twips(double left, double top, double width, double height) {
  return {TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height)};
}

struct MenuEntry {
  const char* name;     // the control's name; null: not checked (an unnamed separator)
  const char* caption;  // null: a separator
  QKeySequence shortcut = {};
  std::optional<bool> enabled = {};
};

inline void ExpectMenu(QMenu* menu, const char* caption, const std::vector<MenuEntry>& entries) {
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), caption);
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(entries.size())) << caption;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    QAction* a = actions[static_cast<qsizetype>(i)];
    const MenuEntry& e = entries[i];
    EXPECT_EQ(a->isSeparator(), e.caption == nullptr) << caption << " " << i;
    if (e.name != nullptr) {
      EXPECT_EQ(a->objectName(), e.name) << caption << " " << i;
    }
    if (e.caption == nullptr) continue;
    EXPECT_EQ(a->text(), e.caption) << caption << " " << i;
    EXPECT_EQ(a->shortcut(), e.shortcut) << e.caption;
    if (e.enabled) {
      EXPECT_EQ(a->isEnabled(), *e.enabled) << e.caption;
    }
  }
}

}  // namespace zelto::test
