// The rebar host: composes the window-function calls that make, size and end the strip and
// that give a toolbar its flat look. Where an operation goes on after a failure, a step whose
// values cannot be worked out is skipped and the next one runs.
#include "rebar/crebar.h"

#include <cmath>
#include <limits>

#include "platform/core/rounding.h"

namespace zelto {
namespace {

constexpr std::int32_t kRebarBorder = 8;  // the holding window's frame, pixels

// A number of pixels as a 32-bit whole number (halves to even); none when the value cannot be
// one (a division by a zero scale, a width beyond the range).
std::optional<std::int32_t> WholePixels(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = RoundHalfEven(value);
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

// A window's outer width in whole pixels, less `less`.
std::optional<std::int32_t> WidthInPixels(const WindowObject& window, double twipsPerPixel, double less) {
  const Result<double> width = window.Width();
  if (!width.ok() || twipsPerPixel == 0) return std::nullopt;
  return WholePixels(width.value / twipsPerPixel - less);
}

LParam AddressOf(REBARBANDINFO* band) { return reinterpret_cast<LParam>(band); }

}  // namespace

CRebar::CRebar(WindowFunctions& api, const ProgramContext& program) : api_(api), program_(program) {
  INITCOMMONCONTROLSEX icc;
  icc.dwSize = 8;
  icc.dwICC = ICC_COOL_CLASSES;
  (void)api_.InitCommonControlsEx(icc);
  mhWnd = 0;
}

REBARBANDINFO CRebar::ClearedBand() {
  REBARBANDINFO band;
  band.cbSize = kRebarBandInfoSize;
  band.fMask = kBandMask;
  return band;
}

LResult CRebar::Send(std::uint32_t msg, WParam wParam, REBARBANDINFO* band) {
  return api_.SendMessageA(mhWnd, msg, wParam, AddressOf(band));
}

Status CRebar::TBMakeFlat(WindowObject& toolbar, std::int16_t list) {
  const Result<Hwnd> control = toolbar.hwnd();
  if (!control.ok()) return control.status;
  const Hwnd window = api_.FindWindowExA(control.value, 0, kToolbarClass, nullptr);
  if (window == 0) return Status::Fail(kErrInvalidCall, "The control holds no toolbar window.");
  // Only bits of the low word are added: the window-style bits of the high word stay as read.
  auto style = static_cast<std::uint32_t>(api_.SendMessageA(window, TB_GETSTYLE, 0, 0));
  style |= list == True ? kFlatListToolbarBits : kFlatToolbarBits;
  (void)api_.SendMessageA(window, TB_SETSTYLE, 0, static_cast<LParam>(style));
  return toolbar.Refresh();
}

void CRebar::AddBands(const std::string& ansiText, std::int16_t id, WindowObject* child, std::int32_t rowMode,
                      std::optional<double> minWidth) {
  REBARBANDINFO band = ClearedBand();
  band.fStyle = rowMode == 1 ? kBandStyle : kBandStyleNewRow;
  band.clrFore = api_.GetSysColor(COLOR_BTNTEXT);
  band.clrBack = api_.GetSysColor(COLOR_BTNFACE);
  band.lpText = ansiText.c_str();
  if (mImage != nullptr) {
    const Result<std::int32_t> picture = mImage->Picture();
    if (picture.ok()) band.hbmBack = picture.value;
  }
  if (child != nullptr) {
    const Result<Hwnd> handle = child->hwnd();
    if (handle.ok()) band.hwndChild = handle.value;
    mChild = child;
    const double twipsPerPixel = program_.TwipsPerPixelX();
    if (const auto width = WidthInPixels(*child, twipsPerPixel, 0))
      band.cxMinChild = static_cast<std::uint32_t>(*width);
    // A given minimum width is in twips, like the child's own width, and is stored in pixels.
    if (minWidth && *minWidth != 0 && twipsPerPixel != 0) {
      if (const auto width = WholePixels(*minWidth / twipsPerPixel))
        band.cxMinChild = static_cast<std::uint32_t>(*width);
    }
    RECT rect;
    if (handle.ok() && api_.GetWindowRect(handle.value, &rect))
      band.cyMinChild = static_cast<std::uint32_t>(rect.bottom - rect.top);
  }
  band.wID = static_cast<std::uint32_t>(static_cast<std::int32_t>(id));
  (void)Send(RB_INSERTBANDA, -1, &band);
  (void)api_.UpdateWindow(mhWnd);
}

std::int32_t CRebar::GetBandId(std::int16_t position) {
  REBARBANDINFO band = ClearedBand();
  (void)Send(RB_GETBANDINFO, position, &band);
  return static_cast<std::int32_t>(band.wID);
}

void CRebar::SetBandColors() {
  const auto count = static_cast<std::int32_t>(api_.SendMessageA(mhWnd, RB_GETBANDCOUNT, 0, 0));
  REBARBANDINFO band = ClearedBand();
  for (std::int32_t position = 0; position < count; ++position) {
    (void)Send(RB_GETBANDINFO, position, &band);
    band.clrFore = api_.GetSysColor(COLOR_BTNTEXT);
    band.clrBack = api_.GetSysColor(COLOR_BTNFACE);
    (void)Send(RB_SETBANDINFOA, position, &band);
  }
}

void CRebar::DestroyRebar() {
  (void)api_.ShowWindow(mhWnd, SW_HIDE);
  // Each child goes back to the holding window; a child that cannot be moved, or that is still
  // the first child afterwards, ends the loop, which could not end otherwise.
  Hwnd child = api_.GetWindow(mhWnd, GW_CHILD);
  while (child != 0) {
    const Result<Hwnd> holder =
        mParent != nullptr ? mParent->hwnd() : Result<Hwnd>::Fail(kErrInvalidCall, "");
    if (!holder.ok() || api_.SetParent(child, holder.value) == 0) break;
    const Hwnd next = api_.GetWindow(mhWnd, GW_CHILD);
    if (next == child) break;
    child = next;
  }
  const auto count = static_cast<std::int32_t>(api_.SendMessageA(mhWnd, RB_GETBANDCOUNT, 0, 0));
  for (std::int32_t i = 0; i < count; ++i) (void)api_.SendMessageA(mhWnd, RB_DELETEBAND, 0, 0);
  if (mhWnd != 0) (void)api_.DestroyWindow(mhWnd);
}

void CRebar::RemoveBands(std::int16_t position) {
  (void)api_.SendMessageA(mhWnd, RB_DELETEBAND, position, 0);
}

void CRebar::Resize(const WindowObject& window) {
  if (const auto width = WidthInPixels(window, program_.TwipsPerPixelX(), kRebarBorder))
    (void)api_.MoveWindow(mhWnd, 0, 0, *width, 0, true);
  (void)api_.UpdateWindow(mhWnd);
}

void CRebar::Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  const Hwnd handle = hwnd();
  if (handle != 0) (void)api_.MoveWindow(handle, left, top, width, height, true);
}

std::int32_t CRebar::hwnd() {
  hWndCache = mhWnd;
  return mhWnd;
}

bool CRebar::Create() {
  if (mParent == nullptr) return false;
  const std::optional<std::int32_t> width = WidthInPixels(*mParent, program_.TwipsPerPixelX(), 0);
  const Result<Hwnd> holder = mParent->hwnd();
  if (width && holder.ok()) {
    mhWnd = api_.CreateWindowExA(0, kRebarClass, "", kRebarStyle, 0, 0, *width, kRebarHeight, holder.value, 0,
                                 program_.hInstance(), nullptr);
  }
  if (width) Move(0, 0, *width, kRebarHeight);
  (void)api_.ShowWindow(mhWnd, SW_SHOWNORMAL);
  if (holder.ok()) (void)api_.SetParent(mhWnd, holder.value);
  return mhWnd != 0;
}

Status CRebar::SetMainParent(const WindowObject& window) {
  const Result<Hwnd> handle = window.hwnd();
  if (!handle.ok()) return handle.status;
  (void)api_.SendMessageA(mhWnd, RB_SETPARENT, handle.value, 0);
  return Status::Ok();
}

}  // namespace zelto
