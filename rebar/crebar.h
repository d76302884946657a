#pragma once
// `CRebar`: puts a rebar strip into a window of the program and gives a toolbar control the
// flat, transparent look of the common controls. Everything it does is a call of the window
// functions; sizes it passes are pixels, sizes it reads from windows are twips.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/result.h"
#include "platform/winapi/window_functions.h"
#include "platform/winapi/window_objects.h"

namespace zelto {

// TBSTYLE_TRANSPARENT | TBSTYLE_FLAT | CCS_NODIVIDER, and the same with TBSTYLE_LIST.
inline constexpr std::uint32_t kFlatToolbarBits = 0x8840;
inline constexpr std::uint32_t kFlatListToolbarBits = 0x9840;
// WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | RBS_VERTICALGRIPPER |
// RBS_BANDBORDERS | RBS_VARHEIGHT | CCS_NODIVIDER | CCS_NOPARENTALIGN.
inline constexpr std::uint32_t kRebarStyle = 0x56804648;
// The height the strip is made with, pixels.
inline constexpr std::int32_t kRebarHeight = 60;
// What the band operations read and write of a band record.
inline constexpr std::uint32_t kBandMask = 0x1BF;
// A band on the row of the one before it, and one that starts a new row.
inline constexpr std::uint32_t kBandStyle = 0x2A4;
inline constexpr std::uint32_t kBandStyleNewRow = 0x2A5;
class CRebar {
 public:
  // The flags of the classic runtime, as `TBMakeFlat` takes them.
  static constexpr std::int16_t False = 0;
  static constexpr std::int16_t True = -1;

  // Registers the rebar window class, so that `Create` can make the strip.
  CRebar(WindowFunctions& api, const ProgramContext& program);
  // Ending an instance leaves its strip alone.
  ~CRebar() = default;
  CRebar(const CRebar&) = delete;
  CRebar& operator=(const CRebar&) = delete;

  // A copy of the strip's handle, refreshed by every call of `hwnd`.
  std::int32_t hWndCache = 0;

  // Adds the flat, transparent and divider-less bits (and with `list` exactly True the list
  // bit) to the style of the toolbar window inside `toolbar`, then repaints the control.
  // Fails, changing nothing, for a control without a window or without a toolbar inside.
  Status TBMakeFlat(WindowObject& toolbar, std::int16_t list);
  // Appends a band; `child` may be null (a band without a control) and `minWidth` empty or 0
  // (the child's own width). Row mode 1 keeps the band on the current row.
  void AddBands(const std::string& ansiText, std::int16_t id, WindowObject* child, std::int32_t rowMode,
                std::optional<double> minWidth = std::nullopt);
  std::int32_t GetBandId(std::int16_t position);
  void SetBandColors();
  // Hides the strip, gives its child windows back to the holding window, deletes its bands
  // and destroys it. The handle keeps its value.
  void DestroyRebar();
  Hwnd GetRebarWindow() const { return mhWnd; }
  void RemoveBands(std::int16_t position);
  // Makes the strip as wide as `window` less 8 pixels; the strip sets its own height.
  void Resize(const WindowObject& window);
  void Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  std::int32_t hwnd();
  // Makes and shows the strip at the top of the holding window; false when no window exists
  // afterwards, among others when no holding window was given.
  bool Create();
  void Parent(WindowObject* window) { mParent = window; }
  WindowObject* Parent() const { return mParent; }
  void ImageForRebar(PictureObject* image) { mImage = image; }
  // The strip's notifications go to `window`.
  Status SetMainParent(const WindowObject& window);

 private:
  // A band record with its size and the common mask, every other field clear.
  static REBARBANDINFO ClearedBand();
  LResult Send(std::uint32_t msg, WParam wParam, REBARBANDINFO* band);

  WindowFunctions& api_;
  const ProgramContext& program_;

  WindowObject* mChild = nullptr;
  PictureObject* mImage = nullptr;
  Hwnd mhWnd = 0;
  WindowObject* mParent = nullptr;
};

}  // namespace zelto
