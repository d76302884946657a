#pragma once
// The window functions over Qt widgets, and the handle each widget of the program answers to.

#include "platform/winapi/window_functions.h"

class QWidget;

namespace zelto {

class WidgetWindows : public WindowFunctions, public ProgramContext {
 public:
  // The handle of `widget`, given on first use. Windows made inside it stand in `clientArea`
  // (a main window's area below its menu bar), or in the widget itself. A toolbar holds a
  // toolbar window that answers the toolbar messages.
  virtual Hwnd Handle(QWidget* widget, QWidget* clientArea = nullptr) = 0;
};

}  // namespace zelto
