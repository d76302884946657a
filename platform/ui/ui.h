#pragma once
// What the program's logic asks of the desktop: a message box with the classic style numbers
// and answer codes, the screen's mouse pointer and a pass over pending window events.
// The windows implement it with Qt (platform/widgets); tests use a scripted double.

#include <string>

namespace zelto {

// Message box styles: buttons, icon and default button are added together (49 = 1 + 48).
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

// Answer codes of a message box.
enum MsgBoxAnswer : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// Mouse pointer shapes.
enum MousePointerShape : int {
  vbDefault = 0,
  vbArrow = 1,
  vbHourglass = 11,
};

// The answer a box gives when nobody chooses: its default button (style bits 256 and 512 move
// the default to the second and third button).
int DefaultAnswer(int style);

class Ui {
 public:
  virtual ~Ui() = default;

  // Shows a modal message box and returns the answer code. `text` and `title` are UTF-8;
  // callers convert Windows-1252 data with AnsiToUtf8 before they build the text.
  virtual int MsgBox(const std::string& text, int style, const std::string& title) = 0;

  // The screen's mouse pointer (a MousePointerShape value).
  virtual int MousePointer() const = 0;
  virtual void SetMousePointer(int shape) = 0;

  // Serves pending window events (repaints, timers, clicks) and returns.
  virtual void DoEvents() = 0;

  // Serves window events, waiting up to `maxMillis` for one when none is pending, so a wait
  // that loops on it does not keep a processor busy. By default the same as DoEvents.
  virtual void WaitEvents(int maxMillis) {
    (void)maxMillis;
    DoEvents();
  }

  // The system beep; silent by default.
  virtual void Beep() {}
};

inline int DefaultAnswer(int style) {
  const int buttons = style & 7;
  const int which = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
  static constexpr int kAnswers[6][3] = {
      {vbOK, vbOK, vbOK},      {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
      {vbYes, vbNo, vbCancel}, {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
  };
  return buttons < 6 ? kAnswers[buttons][which] : vbOK;
}

}  // namespace zelto
