#pragma once
// The window functions and common controls through which a rebar host drives its strip and
// gives a toolbar its look: windows are 32-bit handles, styles and colours 32-bit values
// (colours 0x00BBGGRR), texts 8-bit Windows-1252. A message's parameters and answer are wide
// enough to carry the address of a record, as the messages that fill records need.

#include <cstdint>

namespace zelto {

using Hwnd = std::int32_t;
using WParam = std::intptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// Messages of the toolbar control.
inline constexpr std::uint32_t TB_SETSTYLE = 0x438;
inline constexpr std::uint32_t TB_GETSTYLE = 0x439;
// Toolbar styles (low word).
inline constexpr std::uint32_t TBSTYLE_TRANSPARENT = 0x8000;
inline constexpr std::uint32_t TBSTYLE_FLAT = 0x0800;
inline constexpr std::uint32_t TBSTYLE_LIST = 0x1000;
// Styles common to the controls.
inline constexpr std::uint32_t CCS_NODIVIDER = 0x0040;
inline constexpr std::uint32_t CCS_NOPARENTALIGN = 0x0008;

// Messages of the rebar control.
inline constexpr std::uint32_t RB_INSERTBANDA = 0x401;
inline constexpr std::uint32_t RB_DELETEBAND = 0x402;
inline constexpr std::uint32_t RB_GETBANDINFO = 0x405;
inline constexpr std::uint32_t RB_SETBANDINFOA = 0x406;
inline constexpr std::uint32_t RB_SETPARENT = 0x407;
inline constexpr std::uint32_t RB_GETBANDCOUNT = 0x40C;
// Rebar styles.
inline constexpr std::uint32_t RBS_VARHEIGHT = 0x0200;
inline constexpr std::uint32_t RBS_BANDBORDERS = 0x0400;
inline constexpr std::uint32_t RBS_VERTICALGRIPPER = 0x4000;
// Band styles.
inline constexpr std::uint32_t RBBS_BREAK = 0x01;
inline constexpr std::uint32_t RBBS_CHILDEDGE = 0x04;
inline constexpr std::uint32_t RBBS_FIXEDBMP = 0x20;
inline constexpr std::uint32_t RBBS_GRIPPERALWAYS = 0x80;
inline constexpr std::uint32_t RBBS_USECHEVRON = 0x200;
// Which fields of a band record a message reads or fills.
inline constexpr std::uint32_t RBBIM_STYLE = 0x1;
inline constexpr std::uint32_t RBBIM_COLORS = 0x2;
inline constexpr std::uint32_t RBBIM_TEXT = 0x4;
inline constexpr std::uint32_t RBBIM_IMAGE = 0x8;
inline constexpr std::uint32_t RBBIM_CHILD = 0x10;
inline constexpr std::uint32_t RBBIM_CHILDSIZE = 0x20;
inline constexpr std::uint32_t RBBIM_BACKGROUND = 0x80;
inline constexpr std::uint32_t RBBIM_ID = 0x100;

// Window styles (high word).
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;

// System colours.
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNTEXT = 18;
// GetWindow's relation and ShowWindow's commands.
inline constexpr std::uint32_t GW_CHILD = 5;
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
// The window classes of the common controls that the cool classes register.
inline constexpr std::uint32_t ICC_COOL_CLASSES = 0x400;

inline constexpr const char* kToolbarClass = "ToolbarWindow32";
inline constexpr const char* kRebarClass = "ReBarWindow32";

struct INITCOMMONCONTROLSEX {
  std::uint32_t dwSize = 0;  // 8
  std::uint32_t dwICC = 0;
};

// One band of a rebar. `cbSize` names the record's classic 32-bit form (14 fields of 4 bytes,
// 56); `lpText` is the text's address, so the record is larger in memory here.
struct REBARBANDINFO {
  std::uint32_t cbSize = 0;
  std::uint32_t fMask = 0;
  std::uint32_t fStyle = 0;
  std::uint32_t clrFore = 0;
  std::uint32_t clrBack = 0;
  const char* lpText = nullptr;  // Windows-1252
  std::uint32_t cch = 0;
  std::int32_t iImage = 0;
  Hwnd hwndChild = 0;
  std::uint32_t cxMinChild = 0;  // pixels
  std::uint32_t cyMinChild = 0;
  std::uint32_t cx = 0;
  std::int32_t hbmBack = 0;  // a picture handle
  std::uint32_t wID = 0;
};
inline constexpr std::uint32_t kRebarBandInfoSize = 56;

struct RECT {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// Every function answers 0 (or false) when it fails, for instance for a handle that names no
// window; none of them reports anything else.
class WindowFunctions {
 public:
  virtual ~WindowFunctions() = default;
  virtual bool InitCommonControlsEx(const INITCOMMONCONTROLSEX& icc) = 0;
  // The first child of `parent` after `childAfter` (0: from the first) of class `className`
  // (matched without regard to case) and title `windowName` (null: any title).
  virtual Hwnd FindWindowExA(Hwnd parent, Hwnd childAfter, const char* className, const char* windowName) = 0;
  virtual LResult SendMessageA(Hwnd hWnd, std::uint32_t msg, WParam wParam, LParam lParam) = 0;
  virtual Hwnd CreateWindowExA(std::uint32_t exStyle, const char* className, const char* windowName,
                               std::uint32_t style, std::int32_t x, std::int32_t y, std::int32_t width,
                               std::int32_t height, Hwnd parent, std::int32_t menu, std::int32_t instance,
                               const void* param) = 0;
  virtual bool MoveWindow(Hwnd hWnd, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                          bool repaint) = 0;
  // True when the window was visible before.
  virtual bool ShowWindow(Hwnd hWnd, int cmdShow) = 0;
  // The previous parent, 0 on failure.
  virtual Hwnd SetParent(Hwnd child, Hwnd newParent) = 0;
  virtual Hwnd GetWindow(Hwnd hWnd, std::uint32_t cmd) = 0;
  virtual bool DestroyWindow(Hwnd hWnd) = 0;
  virtual bool UpdateWindow(Hwnd hWnd) = 0;
  // The window's outer rectangle in screen pixels.
  virtual bool GetWindowRect(Hwnd hWnd, RECT* rect) = 0;
  virtual std::uint32_t GetSysColor(int index) = 0;
};

// What the classic runtime gave its objects besides the window functions.
class ProgramContext {
 public:
  virtual ~ProgramContext() = default;
  virtual double TwipsPerPixelX() const = 0;
  virtual std::int32_t hInstance() const = 0;
};

}  // namespace zelto
