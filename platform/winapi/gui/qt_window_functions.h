#pragma once
// The window functions over Qt widgets: a table of handles, each naming a widget of the
// program. A toolbar's inner toolbar window keeps its style bits and shows them as its look;
// the rebar class makes a strip along the top of its window. A handle whose widget is gone
// names no window.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>

#include "platform/winapi/gui/widget_windows.h"

namespace zelto {

class RebarStrip;
class ToolbarLook;

class QtWindowFunctions : public WidgetWindows {
 public:
  // What a toolbar reports before anything changed its style.
  static constexpr std::uint32_t kToolbarStartStyle = WS_CHILD | WS_VISIBLE;

  Hwnd Handle(QWidget* widget, QWidget* clientArea = nullptr) override;

  bool InitCommonControlsEx(const INITCOMMONCONTROLSEX& icc) override;
  Hwnd FindWindowExA(Hwnd parent, Hwnd childAfter, const char* className, const char* windowName) override;
  LResult SendMessageA(Hwnd hWnd, std::uint32_t msg, WParam wParam, LParam lParam) override;
  Hwnd CreateWindowExA(std::uint32_t exStyle, const char* className, const char* windowName,
                       std::uint32_t style, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height, Hwnd parent, std::int32_t menu, std::int32_t instance,
                       const void* param) override;
  bool MoveWindow(Hwnd hWnd, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                  bool repaint) override;
  bool ShowWindow(Hwnd hWnd, int cmdShow) override;
  Hwnd SetParent(Hwnd child, Hwnd newParent) override;
  Hwnd GetWindow(Hwnd hWnd, std::uint32_t cmd) override;
  bool DestroyWindow(Hwnd hWnd) override;
  bool UpdateWindow(Hwnd hWnd) override;
  bool GetWindowRect(Hwnd hWnd, RECT* rect) override;
  std::uint32_t GetSysColor(int index) override;

  double TwipsPerPixelX() const override;
  std::int32_t hInstance() const override { return kInstance; }

  // The widget a handle names, null when none.
  QWidget* WidgetOf(Hwnd hWnd) const;

 private:
  static constexpr std::int32_t kInstance = 0x400000;

  struct Entry {
    QPointer<QWidget> widget;
    QPointer<QWidget> client;  // where windows made inside it stand
    std::string className;
    Hwnd control = 0;  // for a toolbar window: the toolbar control that holds it
    QPointer<ToolbarLook> look;
    QPointer<RebarStrip> strip;
  };

  Entry* Find(Hwnd hWnd);
  const Entry* Find(Hwnd hWnd) const;
  Hwnd Add(Entry entry);
  Hwnd ParentOf(Hwnd hWnd) const;
  LResult RebarMessage(RebarStrip& strip, std::uint32_t msg, WParam wParam, LParam lParam);

  std::map<Hwnd, Entry> table_;
  Hwnd next_ = 0x1000;
  std::uint32_t classes_ = 0;
};

}  // namespace zelto
