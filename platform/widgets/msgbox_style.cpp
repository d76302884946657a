#include "platform/widgets/msgbox_style.h"

#include "platform/ui/ui.h"

namespace zelto {

MsgBoxLayout DescribeMsgBox(int style) {
  MsgBoxLayout layout;
  switch (style & 7) {
    case vbOKCancel:
      layout.buttons = {vbOK, vbCancel};
      break;
    case vbAbortRetryIgnore:
      layout.buttons = {vbAbort, vbRetry, vbIgnore};
      break;
    case vbYesNoCancel:
      layout.buttons = {vbYes, vbNo, vbCancel};
      break;
    case vbYesNo:
      layout.buttons = {vbYes, vbNo};
      break;
    case vbRetryCancel:
      layout.buttons = {vbRetry, vbCancel};
      break;
    default:
      layout.buttons = {vbOK};
      break;
  }
  switch (style & 0x70) {
    case vbCritical:
      layout.icon = MsgBoxIcon::kCritical;
      break;
    case vbQuestion:
      layout.icon = MsgBoxIcon::kQuestion;
      break;
    case vbExclamation:
      layout.icon = MsgBoxIcon::kExclamation;
      break;
    case vbInformation:
      layout.icon = MsgBoxIcon::kInformation;
      break;
    default:
      break;
  }
  layout.defaultAnswer = DefaultAnswer(style);
  // Escape answers Cancel where the box has one, OK on a box with only OK, and nothing on the
  // boxes that demand a choice (Yes/No, Abort/Retry/Ignore).
  for (int b : layout.buttons) {
    if (b == vbCancel) layout.escapeAnswer = vbCancel;
  }
  if (layout.buttons.size() == 1) layout.escapeAnswer = vbOK;
  return layout;
}

}  // namespace zelto
