#pragma once
// The program's windows and controls as code that drives them through the window functions
// sees them: a window handle, an outer width in twips and a repaint. Each can fail, as a
// control without a window of its own cannot answer.

#include <cstdint>

#include "platform/core/result.h"
#include "platform/winapi/window_functions.h"

namespace zelto {

class WindowObject {
 public:
  virtual ~WindowObject() = default;
  virtual Result<Hwnd> hwnd() const = 0;
  // The outer width, frame included, in twips.
  virtual Result<double> Width() const = 0;
  virtual Status Refresh() = 0;
};

// An object that shows a picture; `Picture` is the picture's handle.
class PictureObject {
 public:
  virtual ~PictureObject() = default;
  virtual Result<std::int32_t> Picture() const = 0;
};

}  // namespace zelto
