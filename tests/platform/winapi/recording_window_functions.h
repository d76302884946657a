/*
 * Takes the place of the window system, so that code driving Win32 windows can be tested without
 * one. A test sets the answer fields, runs the code against the class and compares the call list,
 * which keeps the calls in the order made. Answers depend on those fields and on whether a handle
 * is 0; of the methods only SetParent changes a scripted answer, by taking a child off the list.
 * The scripted window and picture hand out the results set in them.
 */
#pragma once
// Window functions that answer from fields the test sets and record every call as one line of
// text ("MoveWindow(0x500, 0, 0, 592, 0, 1)"), band records written out field by field; and a
// window or control whose handle, width and repaint the test scripts.

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/winapi/window_functions.h"
#include "platform/winapi/window_objects.h"

namespace zelto::test {

inline std::string Hex(std::uint64_t value) {
  // Room for "0x", 16 digits and the closing zero, 19 characters.
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
  return text;
}

// Reads lpText as a zero-ended string, so a caller must have it set to null or a valid text even
// where fMask leaves it out.
inline std::string BandText(const REBARBANDINFO& b) {
  return "{cbSize " + std::to_string(b.cbSize) + ", fMask " + Hex(b.fMask) + ", fStyle " + Hex(b.fStyle) +
         ", clrFore " + Hex(b.clrFore) + ", clrBack " + Hex(b.clrBack) + ", lpText " +
         (b.lpText != nullptr ? "\"" + std::string(b.lpText) + "\"" : std::string("null")) + ", cch " +
         std::to_string(b.cch) + ", iImage " + std::to_string(b.iImage) + ", hwndChild " +
         Hex(static_cast<std::uint32_t>(b.hwndChild)) + ", cxMinChild " + std::to_string(b.cxMinChild) +
         ", cyMinChild " + std::to_string(b.cyMinChild) + ", cx " + std::to_string(b.cx) + ", hbmBack " +
         Hex(static_cast<std::uint32_t>(b.hbmBack)) + ", wID " + std::to_string(b.wID) + "}";
}

class RecordingWindowFunctions : public WindowFunctions, public ProgramContext {
 public:
  // System colours, different enough that a swap shows.
  static constexpr std::uint32_t kButtonFace = 0x00C8D0D4;
  static constexpr std::uint32_t kButtonText = 0x00000012;

  std::vector<std::string> calls;

  // Answers.
  Hwnd found = 0;                         // FindWindowExA
  std::uint32_t style = 0;                // TB_GETSTYLE
  // Also what SetParent answers as the former parent, so setting it to 0 makes both calls look
  // failed.
  Hwnd created = 0x500;                   // CreateWindowExA
  LResult bandCount = 0;                  // RB_GETBANDCOUNT
  // A position without an entry leaves the caller's record as it was.
  std::map<WParam, REBARBANDINFO> bands;  // what RB_GETBANDINFO fills, by position
  std::deque<Hwnd> children;              // GetWindow(..., GW_CHILD), first first; SetParent takes one away
  bool setParentFails = false;
  // Lets a test see what a loop that empties a window child by child does when the same child
  // keeps coming back.
  bool setParentMoves = true;  // false: answers success and leaves the child where it is
  std::map<Hwnd, RECT> rects;  // GetWindowRect
  double twipsPerPixel = 15;
  std::int32_t instance = 0x400000;

  bool InitCommonControlsEx(const INITCOMMONCONTROLSEX& icc) override {
    calls.push_back("InitCommonControlsEx(" + std::to_string(icc.dwSize) + ", " + Hex(icc.dwICC) + ")");
    return true;
  }
  Hwnd FindWindowExA(Hwnd parent, Hwnd childAfter, const char* className, const char* windowName) override {
    calls.push_back("FindWindowExA(" + H(parent) + ", " + H(childAfter) + ", " + Text(className) + ", " +
                    Text(windowName) + ")");
    return found;
  }
  LResult SendMessageA(Hwnd hWnd, std::uint32_t msg, WParam wParam, LParam lParam) override {
    // For these three messages lParam is the address of a band record, so it must point to one;
    // for others it is printed as a number.
    const bool record = msg == RB_INSERTBANDA || msg == RB_GETBANDINFO || msg == RB_SETBANDINFOA;
    std::string line = "SendMessageA(" + H(hWnd) + ", " + Hex(msg) + ", " + std::to_string(wParam) + ", ";
    if (record) {
      auto* band = reinterpret_cast<REBARBANDINFO*>(lParam);
      // Written down before the record is filled, so the line shows what the caller sent, not the
      // answer.
      line += BandText(*band);
      // The count check keeps operator[] from adding an empty entry and answering with it.
      if (msg == RB_GETBANDINFO && bands.count(wParam) != 0) *band = bands[wParam];
    } else {
      line += msg == TB_SETSTYLE ? Hex(static_cast<std::uint64_t>(lParam)) : std::to_string(lParam);
    }
    calls.push_back(line + ")");
    if (msg == TB_GETSTYLE) return static_cast<LResult>(style);
    if (msg == RB_GETBANDCOUNT) return bandCount;
    // Other messages get 0, band inserts included, so a caller that takes 0 for failure sees one.
    return 0;
  }
  Hwnd CreateWindowExA(std::uint32_t exStyle, const char* className, const char* windowName, std::uint32_t s,
                       std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, Hwnd parent,
                       std::int32_t menu, std::int32_t hInst, const void* param) override {
    // The data pointer is noted only as null or data, since an address could differ from run to
    // run.
    calls.push_back("CreateWindowExA(" + Hex(exStyle) + ", " + Text(className) + ", " + Text(windowName) +
                    ", " + Hex(s) + ", " + std::to_string(x) + ", " + std::to_string(y) + ", " +
                    std::to_string(width) + ", " + std::to_string(height) + ", " + H(parent) + ", " +
                    std::to_string(menu) + ", " + Hex(static_cast<std::uint32_t>(hInst)) + ", " +
                    (param == nullptr ? "null" : "data") + ")");
    return created;
  }
  bool MoveWindow(Hwnd hWnd, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                  bool repaint) override {
    calls.push_back("MoveWindow(" + H(hWnd) + ", " + std::to_string(x) + ", " + std::to_string(y) + ", " +
                    std::to_string(width) + ", " + std::to_string(height) + ", " + (repaint ? "1" : "0") +
                    ")");
    // Zero is the one handle that fails; any other counts as a window, whether or not it was
    // created here.
    return hWnd != 0;
  }
  bool ShowWindow(Hwnd hWnd, int cmdShow) override {
    calls.push_back("ShowWindow(" + H(hWnd) + ", " + std::to_string(cmdShow) + ")");
    return hWnd != 0;
  }
  Hwnd SetParent(Hwnd child, Hwnd newParent) override {
    calls.push_back("SetParent(" + H(child) + ", " + H(newParent) + ")");
    if (setParentFails || child == 0 || newParent == 0) return 0;
    // Only the child at the front leaves the list, so children must be moved in the order
    // GetWindow names them.
    if (setParentMoves && !children.empty() && children.front() == child) children.pop_front();
    return created;
  }
  Hwnd GetWindow(Hwnd hWnd, std::uint32_t cmd) override {
    calls.push_back("GetWindow(" + H(hWnd) + ", " + std::to_string(cmd) + ")");
    // Only the first child can be asked for; other directions get 0.
    return hWnd != 0 && cmd == GW_CHILD && !children.empty() ? children.front() : 0;
  }
  bool DestroyWindow(Hwnd hWnd) override {
    calls.push_back("DestroyWindow(" + H(hWnd) + ")");
    return hWnd != 0;
  }
  bool UpdateWindow(Hwnd hWnd) override {
    calls.push_back("UpdateWindow(" + H(hWnd) + ")");
    return hWnd != 0;
  }
  bool GetWindowRect(Hwnd hWnd, RECT* rect) override {
    calls.push_back("GetWindowRect(" + H(hWnd) + ")");
    // Looked up before reading, so a handle without a rectangle fails and leaves the caller's
    // record untouched.
    if (rects.count(hWnd) == 0) return false;
    *rect = rects[hWnd];
    return true;
  }
  std::uint32_t GetSysColor(int index) override {
    calls.push_back("GetSysColor(" + std::to_string(index) + ")");
    return index == COLOR_BTNFACE ? kButtonFace : index == COLOR_BTNTEXT ? kButtonText : 0;
  }

  double TwipsPerPixelX() const override { return twipsPerPixel; }
  std::int32_t hInstance() const override { return instance; }

 private:
  // The cast to 32 bits keeps a negative handle to eight digits: -1 gives 0xffffffff, not sixteen
  // f's.
  static std::string H(Hwnd h) { return Hex(static_cast<std::uint32_t>(h)); }
  static std::string Text(const char* s) { return s == nullptr ? "null" : "\"" + std::string(s) + "\""; }
};

// A control or window with a scripted handle and width (twips) that counts its repaints.
struct ScriptedWindow : WindowObject {
  Result<Hwnd> handle = Result<Hwnd>::Of(0);
  Result<double> width = Result<double>::Of(0);
  Status refreshAnswer;
  // Mutable because hwnd() is const yet counts its calls.
  mutable int handleReads = 0;
  int refreshes = 0;

  static ScriptedWindow With(Hwnd h, double twips) {
    ScriptedWindow w;
    w.handle = Result<Hwnd>::Of(h);
    w.width = Result<double>::Of(twips);
    return w;
  }
  Result<Hwnd> hwnd() const override {
    ++handleReads;
    return handle;
  }
  Result<double> Width() const override { return width; }
  Status Refresh() override {
    // Counted even when the scripted answer is a failure.
    ++refreshes;
    return refreshAnswer;
  }
};

struct ScriptedPicture : PictureObject {
  Result<std::int32_t> picture = Result<std::int32_t>::Of(0);
  Result<std::int32_t> Picture() const override { return picture; }
};

}  // namespace zelto::test
