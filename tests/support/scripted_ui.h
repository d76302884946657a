#pragma once
// A Ui for tests: message boxes are recorded and answered from a script (or by their default
// button when the script is empty); the pointer is a plain value; DoEvents counts its calls
// and may run a hook, so a test can act "while the window serves events".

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

  int MsgBox(const std::string& text, int style, const std::string& title) override {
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
};

}  // namespace zelto::test
