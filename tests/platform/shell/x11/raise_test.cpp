// The volume control's window raised on a real X server (run by run_under_xvfb.sh): a stand-in
// volume control whose window carries its process id stands behind another window, or is
// minimised, and the shell must bring it in front, restored, with the focus.
#include <unistd.h>
#include <xcb/xcb.h>

#include <QProcess>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/shell/gui/qt_shell.h"
#include "platform/shell/gui/x_display.h"

namespace zelto {
namespace {

constexpr const char* kMixer = "stand_in_mixer";
constexpr std::uint32_t kNormalState = 1;
constexpr std::uint32_t kIconicState = 3;

// Waits for `condition`, up to a bound generous enough for a loaded machine.
bool Eventually(const std::function<bool()>& condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return condition();
}

class RaiseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.Connected()) << "no X display";
    withManager = std::getenv("ZELTO_X_WINDOW_MANAGER") != nullptr;
    if (withManager) {
      ASSERT_TRUE(Eventually([&] { return !x.Property(x.Root(), "_NET_SUPPORTING_WM_CHECK").empty(); }))
          << "the window manager did not start";
    }
    // The player's stand-in first: once the window manager manages it, it manages the mixer.
    cover = CoverWindow();
    const char* mixerPath = std::getenv("ZELTO_STAND_IN_MIXER");
    ASSERT_NE(mixerPath, nullptr);
    mixer.start(mixerPath, {});
    ASSERT_TRUE(mixer.waitForStarted(10000));
    const std::vector<std::int64_t> pid{mixer.processId()};
    ASSERT_TRUE(Eventually([&] { return x.WindowsOf(pid).size() == 1; }))
        << "the mixer's window did not come";
    mixerWindow = x.WindowsOf(pid)[0];
    x.BringToFront(cover);
    ASSERT_TRUE(Eventually([&] { return InFront(cover); })) << "the player's stand-in did not come in front";
    ASSERT_FALSE(InFront(mixerWindow));
  }

  void TearDown() override {
    mixer.kill();
    mixer.waitForFinished(10000);
  }

  // A window of this process, standing for the player in front of the mixer.
  std::uint32_t CoverWindow() {
    xcb_connection_t* c = x.Connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 800, 600, 1,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const auto pid = static_cast<std::uint32_t>(getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, x.Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_map_window(c, w);
    xcb_flush(c);
    const std::vector<std::int64_t> own{getpid()};
    EXPECT_TRUE(Eventually([&] { return !x.WindowsOf(own).empty(); }))
        << "the player's stand-in did not come";
    return w;
  }

  // In front of every other window, shown and with the focus.
  bool InFront(std::uint32_t w) {
    if (withManager) {
      const std::vector<std::uint32_t> active = x.Property(x.Root(), "_NET_ACTIVE_WINDOW");
      const std::vector<std::uint32_t> stacking = x.Property(x.Root(), "_NET_CLIENT_LIST_STACKING");
      return !active.empty() && active[0] == w && !stacking.empty() && stacking.back() == w &&
             State(w) == kNormalState;
    }
    xcb_connection_t* c = x.Connection();
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool focused = focus != nullptr && focus->focus == w;
    std::free(focus);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, x.Root()), nullptr);
    const int n = tree != nullptr ? xcb_query_tree_children_length(tree) : 0;
    const bool top = n > 0 && xcb_query_tree_children(tree)[n - 1] == w;
    std::free(tree);
    return focused && top;
  }

  std::uint32_t State(std::uint32_t w) {
    const std::vector<std::uint32_t> state = x.Property(w, "WM_STATE");
    return state.empty() ? 0 : state[0];
  }

  // Asks the window manager to minimise `w`, as its own button does.
  void Minimise(std::uint32_t w) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = x.Atom("WM_CHANGE_STATE");
    message.data.data32[0] = kIconicState;
    xcb_send_event(x.Connection(), 0, x.Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x.Connection());
  }

  XDisplay x;
  bool withManager = false;
  QProcess mixer;
  std::uint32_t mixerWindow = 0;
  std::uint32_t cover = 0;
  QtShell shell;
};

TEST_F(RaiseTest, AMixerBehindThePlayerComesToTheFront) {
  ASSERT_TRUE(shell.IsRunning(kMixer));
  EXPECT_TRUE(shell.Activate(kMixer).ok());
  EXPECT_TRUE(Eventually([&] { return InFront(mixerWindow); }));
}

TEST_F(RaiseTest, AMinimisedMixerIsRestoredInFront) {
  if (!withManager) GTEST_SKIP() << "windows are minimised only by a window manager";
  Minimise(mixerWindow);
  ASSERT_TRUE(Eventually([&] { return State(mixerWindow) == kIconicState; })) << "not minimised";
  EXPECT_TRUE(shell.Activate(kMixer).ok());
  EXPECT_TRUE(Eventually([&] { return InFront(mixerWindow); }));
}

TEST_F(RaiseTest, AProgramWithoutAWindowCannotBeRaised) {
  QProcess sleeper;
  sleeper.start("sleep", {"30"});
  ASSERT_TRUE(sleeper.waitForStarted(10000));
  EXPECT_TRUE(shell.IsRunning("sleep"));
  EXPECT_FALSE(shell.Activate("sleep").ok());
  EXPECT_TRUE(InFront(cover)) << "nothing else was raised";
  sleeper.kill();
  sleeper.waitForFinished(10000);
}

}  // namespace
}  // namespace zelto
