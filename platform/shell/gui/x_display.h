#pragma once
// The X display named by DISPLAY as far as raising another program's window needs it: the
// top-level windows of a process, found by the process id that toolkits put on them
// (_NET_WM_PID), and bringing one to the front. Window ids are X resource ids; 0 is none.

#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace zelto {

class XDisplay {
 public:
  // Connects to the display named by DISPLAY.
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool Connected() const { return connection_ != nullptr; }
  std::uint32_t Root() const { return root_; }

  // The windows of the processes `pids`: those the window manager manages (minimised ones
  // too), or, with no window manager, the top-level windows on show.
  std::vector<std::uint32_t> WindowsOf(const std::vector<std::int64_t>& pids);

  // Brings `window` in front of the others with the focus: a window manager is asked to
  // activate it as a task bar would, which restores it when minimised; with none, it is
  // raised and focused directly. Returns once the requests are sent.
  void BringToFront(std::uint32_t window);

  // The 32-bit items of the property `name` of `window` (of any type), empty when it has none.
  std::vector<std::uint32_t> Property(std::uint32_t window, const char* name);

  std::uint32_t Atom(const char* name);
  xcb_connection_t* Connection() const { return connection_; }

 private:
  bool ManagerActivates();

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
};

}  // namespace zelto
