// The X11 window system against Xvfb with openbox: windows made by the test
// over its own XCB connection, managed, stacked and changed by openbox as
// for any program; then the timer-bar watch on top of it.
#include "platform/linux/window_services/x11_window_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/log.h"
#include "platform/fake/fake_platform.h"
#include "platform/linux/sensing/program_path.h"
#include "platform/linux/sensing/x11_monitor_info.h"
#include "platform/linux/sensing/x_connection.h"
#include "platform/linux/testing/x_session.h"
#include "topmost/occluder_sightings.h"
#include "topmost/topmost_state.h"
#include "topmost/topmost_watch.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using testing_x::wait_until;

// A program on the display: makes, maps and changes its windows as a client
// would, asking the window manager by client messages.
class TestClient {
 public:
  explicit TestClient(const std::string& display) {
    conn_ = xcb_connect(display.c_str(), nullptr);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
  }
  ~TestClient() { xcb_disconnect(conn_); }

  xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::string(name).size()), name),
        nullptr);
    const xcb_atom_t a = r != nullptr ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
  }

  xcb_window_t window(int16_t x, int16_t y, uint16_t w, uint16_t h, uint32_t pid) {
    const xcb_window_t id = xcb_generate_id(conn_);
    xcb_create_window(conn_, XCB_COPY_FROM_PARENT, id, root_, x, y, w, h, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, id, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL,
                        32, 1, &pid);
    // Placed where asked, not where the window manager would choose.
    std::array<uint32_t, 18> hints{};
    hints[0] = 1 | 2;  // USPosition | USSize
    hints[1] = static_cast<uint32_t>(x);
    hints[2] = static_cast<uint32_t>(y);
    hints[3] = w;
    hints[4] = h;
    xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, hints.size(), hints.data());
    EXPECT_TRUE(testing_x::map_until_viewable(conn_, id)) << "openbox never mapped the window";
    return id;
  }

  void message(xcb_window_t w, const char* type, std::array<uint32_t, 5> data) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(type);
    std::copy(data.begin(), data.end(), e.data.data32);
    xcb_send_event(conn_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(conn_);
  }

  void add_state(xcb_window_t w, const char* state, const char* second = nullptr) {
    message(w, "_NET_WM_STATE", {1, atom(state), second ? atom(second) : 0, 2, 0});
  }

  // Asks the window manager to raise `w` to the top of its layer.
  void raise(xcb_window_t w) {
    const uint32_t mode = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(conn_, w, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    xcb_flush(conn_);
  }

  void clear_input_shape(xcb_window_t w) {
    xcb_shape_rectangles(conn_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, w,
                         0, 0, 0, nullptr);
    xcb_flush(conn_);
  }

  void destroy(xcb_window_t w) {
    xcb_destroy_window(conn_, w);
    xcb_flush(conn_);
  }

 private:
  xcb_connection_t* conn_;
  xcb_window_t root_;
};

class X11Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing_x::XSession::installed()) GTEST_SKIP() << "Xvfb or openbox is not installed";
    session_ = std::make_unique<testing_x::XSession>();
    ASSERT_FALSE(session_->display().empty()) << "Xvfb with openbox did not start";
    connection_ = std::make_shared<XConnection>(session_->display());
    windows_ = std::make_unique<X11WindowSystem>(connection_);
    client_ = std::make_unique<TestClient>(session_->display());
  }

  // Made, and mapped by the window manager (which maps a window once it
  // manages it).
  xcb_window_t managed(int16_t x, int16_t y, uint16_t w, uint16_t h, uint32_t pid) {
    const xcb_window_t id = client_->window(x, y, w, h, pid);
    EXPECT_TRUE(wait_until([&] { return windows_->window_state(id).visible; }));
    return id;
  }

  std::vector<uint64_t> above(xcb_window_t id) {
    std::array<uint64_t, 64> out{};
    const std::size_t n = windows_->windows_above(id, out);
    return {out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n)};
  }

  std::unique_ptr<testing_x::XSession> session_;
  std::shared_ptr<XConnection> connection_;
  std::unique_ptr<X11WindowSystem> windows_;
  std::unique_ptr<TestClient> client_;
};

const uint32_t kOwnPid = static_cast<uint32_t>(getpid());
const uint32_t kOtherPid = static_cast<uint32_t>(getppid());

TEST_F(X11Windows, ReadsStackingGeometryAndStatesAsTheWindowManagerKeepsThem) {
  const xcb_window_t bar = managed(760, 0, 400, 40, kOwnPid);
  const xcb_window_t other = managed(100, 10, 900, 600, kOtherPid);
  ASSERT_TRUE(wait_until([&] { return above(bar) == std::vector<uint64_t>{other}; }));

  const WindowState s = windows_->window_state(other);
  EXPECT_TRUE(s.visible);
  EXPECT_FALSE(s.minimised || s.maximised || s.cloaked || s.click_through || s.above);
  EXPECT_EQ(s.pid, kOtherPid);
  ASSERT_TRUE(s.rect.has_value());
  // The client area, widened by openbox's frame.
  EXPECT_LE(s.rect->left, 100);
  EXPECT_LE(s.rect->top, 10);
  EXPECT_GE(s.rect->right, 1000);
  EXPECT_GE(s.rect->bottom, 610);
  EXPECT_LT(s.rect->bottom - s.rect->top, 700);
  EXPECT_EQ(windows_->program_path(kOtherPid), read_program_path(kOtherPid));

  client_->message(other, "_NET_ACTIVE_WINDOW", {2, 0, 0, 0, 0});
  EXPECT_TRUE(wait_until([&] { return windows_->foreground_window() == other; }));

  client_->add_state(other, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
  EXPECT_TRUE(wait_until([&] { return windows_->window_state(other).maximised; }));

  client_->clear_input_shape(other);
  EXPECT_TRUE(wait_until([&] { return windows_->window_state(other).click_through; }));

  client_->message(other, "WM_CHANGE_STATE", {3 /* IconicState */, 0, 0, 0, 0});
  EXPECT_TRUE(wait_until([&] {
    const WindowState w = windows_->window_state(other);
    return w.minimised && !w.visible;
  }));

  client_->destroy(other);
  EXPECT_TRUE(wait_until([&] { return windows_->window_state(other) == WindowState{}; }));
}

TEST_F(X11Windows, AWindowOnAnotherDesktopIsCloaked) {
  const xcb_window_t root_other = managed(0, 0, 300, 300, kOtherPid);
  client_->message(XCB_WINDOW_NONE, "_NET_NUMBER_OF_DESKTOPS", {2, 0, 0, 0, 0});
  client_->message(root_other, "_NET_WM_DESKTOP", {1, 2, 0, 0, 0});
  EXPECT_TRUE(wait_until([&] { return windows_->window_state(root_other).cloaked; }));
  client_->message(root_other, "_NET_WM_DESKTOP", {0xFFFFFFFF, 2, 0, 0, 0});
  EXPECT_TRUE(wait_until([&] { return !windows_->window_state(root_other).cloaked; }));
}

TEST_F(X11Windows, PinningRaisesIntoTheAboveBandWithoutTakingTheFocus) {
  const xcb_window_t bar = managed(760, 0, 400, 40, kOwnPid);
  const xcb_window_t other = managed(100, 10, 900, 600, kOtherPid);
  client_->message(other, "_NET_ACTIVE_WINDOW", {2, 0, 0, 0, 0});
  ASSERT_TRUE(wait_until([&] { return windows_->foreground_window() == other; }));

  windows_->pin_above(bar);
  EXPECT_TRUE(wait_until([&] { return windows_->window_state(bar).above && above(bar).empty(); }));
  EXPECT_EQ(windows_->foreground_window(), other);
}

TEST_F(X11Windows, TheWatchPushesAnOccluderBackUnderTheBar) {
  std::vector<std::string> logs;
  LogSink previous = set_log_sink([&](std::string_view line) { logs.emplace_back(line); });

  const xcb_window_t bar = managed(760, 0, 400, 40, kOwnPid);
  windows_->pin_above(bar);
  ASSERT_TRUE(wait_until([&] { return windows_->window_state(bar).above; }));
  // Another always-on-top window over the bar.
  const xcb_window_t other = managed(100, 10, 900, 600, kOtherPid);
  client_->add_state(other, "_NET_WM_STATE_ABOVE");
  // openbox sometimes files the window under the bar within the above band
  // (a raise of the bar's pin still pending); raised again, it goes on top.
  ASSERT_TRUE(wait_until([&] {
    if (above(bar) == std::vector<uint64_t>{other}) return true;
    if (windows_->window_state(other).above) client_->raise(other);
    return false;
  }));

  FakePlatform fake;
  fake.shell.set_native_window_handle("main", bar);
  X11MonitorInfo monitors(connection_);
  TopmostState topmost;
  SessionState session;
  const WindowPlatform p{fake.clock, fake.scheduler, fake.shell, *windows_,
                         monitors,   topmost,        session};
  ASSERT_EQ(topmost.accept_wish(1, 1, true), TopmostFollowUp::kPin);
  topmost.main_window_handle.store(bar);
  topmost_watch(p);
  fake.scheduler.run_until_idle();  // the pin, on the UI thread

  ASSERT_EQ(logs.size(), 1u);
  const std::string name = std::filesystem::path(*read_program_path(kOtherPid)).filename();
  EXPECT_THAT(logs[0], ::testing::StartsWith("[TOPMOST] bar occluded by " + name + " (pid "));
  EXPECT_TRUE(wait_until([&] { return above(bar).empty(); }));
  set_log_sink(std::move(previous));
}

}  // namespace
}  // namespace corvane
