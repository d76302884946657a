#pragma once
// A widget of the program as a window object: its handle in the window functions, its outer
// width in twips and a repaint.

#include <QPointer>
#include <QWidget>

#include "platform/winapi/gui/widget_windows.h"
#include "platform/winapi/window_objects.h"

namespace zelto {

class WidgetObject : public WindowObject {
 public:
  WidgetObject(WidgetWindows& windows, QWidget* widget, QWidget* clientArea = nullptr)
      : windows_(windows), widget_(widget), clientArea_(clientArea) {}

  Result<Hwnd> hwnd() const override;
  Result<double> Width() const override;
  Status Refresh() override;

 private:
  WidgetWindows& windows_;
  QPointer<QWidget> widget_;
  QPointer<QWidget> clientArea_;
};

}  // namespace zelto
