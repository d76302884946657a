#pragma once
// A Ui for tests: message boxes are recorded and answered from a script (or by their default
// button when the script is empty); the pointer is a plain value; DoEvents counts its calls
// and may run a hook, so a test can act "while the window serves events".

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace zelto::test {

struct ShownMessage {
  std::string text;
  int style = 0;
  std::string title;
  int pointerWhileShown = 0;  // the mouse pointer at the moment the box opened
};

class ScriptedUi : public Ui {
 public:
  std::vector<ShownMessage> shown;
  std::deque<int> answers;  // next answers, in order
  int pointer = vbDefault;
  int doEventsCalls = 0;
  std::function<void()> onDoEvents;
  int beeps = 0;
  // Answers the boxes it wants to (returning true and setting the answer) before the script
  // does; those boxes go to `intercepted`, not to `shown`.
  std::function<bool(const ShownMessage&, int& answer)> intercept;
  std::vector<ShownMessage> intercepted;
  // The longest wait asked of WaitEvents (which serves events like DoEvents).
  int longestWait = 0;

  int MsgBox(const std::string& text, int style, const std::string& title) override {
    int answer = 0;
    if (intercept && intercept({text, style, title, pointer}, answer)) {
      intercepted.push_back({text, style, title, pointer});
      return answer;
    }
    shown.push_back({text, style, title, pointer});
    if (answers.empty()) return DefaultAnswer(style);
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  int MousePointer() const override { return pointer; }
  void SetMousePointer(int shape) override { pointer = shape; }
  void DoEvents() override {
    ++doEventsCalls;
    if (onDoEvents) onDoEvents();
  }
  void WaitEvents(int maxMillis) override {
    longestWait = std::max(longestWait, maxMillis);
    DoEvents();
  }
  void Beep() override { ++beeps; }
};

}  // namespace zelto::test
