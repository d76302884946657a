#include "platform/shell/gui/x_display.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zelto {
namespace {

// ICCCM window states (WM_STATE) and EWMH's source indication of a task bar or pager.
constexpr std::uint32_t kIconicState = 3;
constexpr std::uint32_t kSourcePager = 2;
// Enough items for any window list of a desktop.
constexpr std::uint32_t kMaxItems = 1u << 16;

}  // namespace

XDisplay::XDisplay() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c) != 0) {
    xcb_disconnect(c);
    return;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (screen == nullptr) {
    xcb_disconnect(c);
    return;
  }
  connection_ = c;
  root_ = screen->root;
}

XDisplay::~XDisplay() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
}

std::uint32_t XDisplay::Atom(const char* name) {
  const auto length = static_cast<std::uint16_t>(std::strlen(name));
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, length, name), nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const std::uint32_t atom = reply->atom;
  std::free(reply);
  return atom;
}

std::vector<std::uint32_t> XDisplay::Property(std::uint32_t window, const char* name) {
  std::vector<std::uint32_t> items;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxItems);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
  if (reply == nullptr) return items;
  if (reply->format == 32) {
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    items.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return items;
}

bool XDisplay::ManagerActivates() {
  // A window manager that follows the desktop conventions names a window of its own on the root
  // and lists what it supports.
  if (Property(root_, "_NET_SUPPORTING_WM_CHECK").empty()) return false;
  const std::vector<std::uint32_t> supported = Property(root_, "_NET_SUPPORTED");
  return std::find(supported.begin(), supported.end(), Atom("_NET_ACTIVE_WINDOW")) != supported.end();
}

std::vector<std::uint32_t> XDisplay::WindowsOf(const std::vector<std::int64_t>& pids) {
  std::vector<std::uint32_t> found;
  if (!Connected()) return found;
  const auto ofThem = [&](std::uint32_t window) {
    const std::vector<std::uint32_t> pid = Property(window, "_NET_WM_PID");
    return !pid.empty() &&
           std::find(pids.begin(), pids.end(), static_cast<std::int64_t>(pid[0])) != pids.end();
  };
  const std::vector<std::uint32_t> managed = Property(root_, "_NET_CLIENT_LIST");
  if (!managed.empty()) {
    for (std::uint32_t w : managed)
      if (ofThem(w)) found.push_back(w);
    return found;
  }
  // No window manager lists its windows: the program's own top-level windows stand on the root,
  // among windows a toolkit never shows (such as its group leader), so only those on show count.
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
  if (tree == nullptr) return found;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = xcb_query_tree_children_length(tree) - 1; i >= 0; --i) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, children[i]), nullptr);
    const bool shown = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (shown && ofThem(children[i])) found.push_back(children[i]);
  }
  std::free(tree);
  return found;
}

void XDisplay::BringToFront(std::uint32_t window) {
  if (!Connected() || window == 0) return;
  if (ManagerActivates()) {
    // A minimised window is mapped again, which is how a window leaves that state; the manager
    // then activates it: raised, given the focus, brought to the current desktop.
    const std::vector<std::uint32_t> state = Property(window, "WM_STATE");
    if (!state.empty() && state[0] == kIconicState) xcb_map_window(connection_, window);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("_NET_ACTIVE_WINDOW");
    // Asked for by the user through another program, as a task bar asks, so that no focus
    // stealing prevention holds it back; no time stamp and no window of the asker.
    message.data.data32[0] = kSourcePager;
    message.data.data32[1] = XCB_CURRENT_TIME;
    message.data.data32[2] = XCB_NONE;
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  } else {
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_map_window(connection_, window);
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
  }
  // Sent before the connection closes; a round trip makes sure the server has them.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

}  // namespace zelto
