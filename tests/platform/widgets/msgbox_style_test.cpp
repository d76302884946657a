/*
 * Checks how a message box style number is split into its buttons, icon, default answer and the
 * answer to Escape, one table row per style.
 */
#include "platform/widgets/msgbox_style.h"

#include <gtest/gtest.h>

#include "platform/ui/ui.h"

namespace zelto {
namespace {

struct StyleCase {
  int style;
  std::vector<int> buttons;
  MsgBoxIcon icon;
  int defaultAnswer;
  // 0 where Escape answers nothing, as in the rows with several buttons and no Cancel.
  int escapeAnswer;
};

TEST(DescribeMsgBox, StylesThePlayerUses) {
  using I = MsgBoxIcon;
  // A style is a sum: 289 is 1 for OK and Cancel, 32 for the question icon and 256 for the second
  // button as default.
  const StyleCase cases[] = {
      {0, {vbOK}, I::kNone, vbOK, vbOK},
      {16, {vbOK}, I::kCritical, vbOK, vbOK},
      {21, {vbRetry, vbCancel}, I::kCritical, vbRetry, vbCancel},
      {36, {vbYes, vbNo}, I::kQuestion, vbYes, 0},
      {48, {vbOK}, I::kExclamation, vbOK, vbOK},
      {49, {vbOK, vbCancel}, I::kExclamation, vbOK, vbCancel},
      {64, {vbOK}, I::kInformation, vbOK, vbOK},
      {257, {vbOK, vbCancel}, I::kNone, vbCancel, vbCancel},
      {289, {vbOK, vbCancel}, I::kQuestion, vbCancel, vbCancel},
      {308, {vbYes, vbNo}, I::kExclamation, vbNo, 0},
      {2, {vbAbort, vbRetry, vbIgnore}, I::kNone, vbAbort, 0},
      {3 + 512, {vbYes, vbNo, vbCancel}, I::kNone, vbCancel, vbCancel},
  };
  for (const StyleCase& c : cases) {
    const MsgBoxLayout layout = DescribeMsgBox(c.style);
    EXPECT_EQ(layout.buttons, c.buttons) << c.style;
    EXPECT_EQ(layout.icon, c.icon) << c.style;
    EXPECT_EQ(layout.defaultAnswer, c.defaultAnswer) << c.style;
    EXPECT_EQ(layout.escapeAnswer, c.escapeAnswer) << c.style;
  }
}

}  // namespace
}  // namespace zelto
