#pragma once
// What a classic message-box style number asks for: its buttons in order, its icon, the
// button chosen by Enter and the answer the Escape key gives (when it gives one).

#include <vector>

namespace zelto {

enum class MsgBoxIcon { kNone, kCritical, kQuestion, kExclamation, kInformation };

struct MsgBoxLayout {
  std::vector<int> buttons;  // answer codes (MsgBoxAnswer), left to right
  MsgBoxIcon icon = MsgBoxIcon::kNone;
  int defaultAnswer = 0;  // the answer of the default button
  int escapeAnswer = 0;   // the answer Escape gives; 0 when Escape does nothing
};

MsgBoxLayout DescribeMsgBox(int style);

}  // namespace zelto
