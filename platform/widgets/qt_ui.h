#pragma once
// The desktop services of Ui over Qt Widgets: message boxes with the classic style numbers,
// the screen's mouse pointer as the application's override cursor, and DoEvents.

#include <string>

#include "platform/ui/ui.h"

namespace zelto {

// Pixels a window frame takes beside its caption (its icon and three buttons), which a message
// box leaves so that the whole caption shows.
inline constexpr int kCaptionFrameRoom = 96;

class QtUi : public Ui {
 public:
  int MsgBox(const std::string& text, int style, const std::string& title) override;
  int MousePointer() const override { return pointer_; }
  void SetMousePointer(int shape) override;
  void DoEvents() override;
  void WaitEvents(int maxMillis) override;
  void Beep() override;

 private:
  int pointer_ = vbDefault;
};

}  // namespace zelto
