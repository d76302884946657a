// A widget answering as a window object.
#include "platform/winapi/gui/widget_object.h"

#include "platform/widgets/twips.h"

namespace zelto {
namespace {

Status NoWindow() { return Status::Fail(kErrInvalidCall, "The control has no window."); }

}  // namespace

Result<Hwnd> WidgetObject::hwnd() const {
  if (widget_ == nullptr) return Result<Hwnd>::Fail(NoWindow());
  const Hwnd handle = windows_.Handle(widget_, clientArea_);
  if (handle == 0) return Result<Hwnd>::Fail(NoWindow());
  return Result<Hwnd>::Of(handle);
}

Result<double> WidgetObject::Width() const {
  if (widget_ == nullptr) return Result<double>::Fail(NoWindow());
  // A window's outer width takes in its frame; a control has none.
  const int pixels = widget_->isWindow() ? widget_->frameGeometry().width() : widget_->width();
  return Result<double>::Of(PixelsToTwipsX(pixels));
}

Status WidgetObject::Refresh() {
  if (widget_ == nullptr) return NoWindow();
  widget_->update();
  return Status::Ok();
}

}  // namespace zelto
