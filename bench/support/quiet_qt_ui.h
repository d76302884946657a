#pragma once
// The desktop's Ui without its message boxes, for the benchmarks that run windows offscreen,
// where nobody could answer one: a box that shows anyway is printed, answered with the button
// that declines, and counted, so that the benchmark fails instead of waiting for a person.

#include <cstdio>
#include <string>

#include "platform/widgets/qt_ui.h"

namespace zelto::bench {

// The answer that declines what a box offers: Cancel, No, Abort, or OK when that is all it has.
inline int DecliningAnswer(int style) {
  switch (style & 7) {
    case vbOKOnly:
      return vbOK;
    case vbAbortRetryIgnore:
      return vbAbort;
    case vbYesNo:
      return vbNo;
    default:
      return vbCancel;
  }
}

class QuietQtUi : public QtUi {
 public:
  int MsgBox(const std::string& text, int style, const std::string& title) override {
    ++shown;
    std::fprintf(stderr, "a message box came up (declined): %s: %s\n", title.c_str(), text.c_str());
    return DecliningAnswer(style);
  }

  int shown = 0;
};

}  // namespace zelto::bench
