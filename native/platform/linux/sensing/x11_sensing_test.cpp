// The X11 back end against a real X server: Xvfb on a free display, openbox
// where a window manager has to mark the active window, and windows and input
// made by the test itself through Xlib and XTest.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/linux/sensing/linux_sensing.h"
#include "platform/linux/sensing/x11_idle_source.h"
#include "platform/linux/sensing/x_connection.h"
#include "platform/linux/testing/x_session.h"

// Xlib last: its macros (None, Status, Bool) would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace corvane {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

using testing_x::Child;
using testing_x::find_program;

std::string own_program_path() {
  char self[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  return n > 0 ? std::string(self, n) : std::string();
}

// Xvfb on whichever display is free; the server itself tells us which.
class Xvfb {
 public:
  // Empty `display()` afterwards means the server did not come up.
  explicit Xvfb(const std::vector<std::string>& extra_args = {})
      : display_(testing_x::start_xvfb(server_, "1280x800x24", extra_args)) {}

  static bool installed() { return find_program("Xvfb").has_value(); }
  const std::string& display() const { return display_; }
  void stop() { server_.stop(); }

 private:
  Child server_;
  std::string display_;
};

// A test-side Xlib connection, closed when this goes away.
class Client {
 public:
  explicit Client(const std::string& display) : d_(XOpenDisplay(display.c_str())) {}
  ~Client() {
    if (d_ != nullptr) XCloseDisplay(d_);
  }
  Display* get() const { return d_; }
  Window root() const { return DefaultRootWindow(d_); }
  Atom atom(const char* name) const { return XInternAtom(d_, name, False); }

  // Waits at most `limit` for `ready`, checking again on every event and at
  // least every 20 ms.
  bool wait_until(milliseconds limit, const std::function<bool()>& ready) const {
    const auto deadline = steady_clock::now() + limit;
    for (;;) {
      while (XPending(d_) > 0) {
        XEvent e;
        XNextEvent(d_, &e);
      }
      if (ready()) return true;
      const auto left = std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{ConnectionNumber(d_), POLLIN, 0};
      poll(&p, 1, static_cast<int>(std::min<long>(left.count(), 20)));
    }
  }

  bool has_property(Window w, const char* name) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(d_, w, atom(name), 0, 0, False, AnyPropertyType, &type,
                                         &format, &count, &after, &data) == Success;
    if (data != nullptr) XFree(data);
    return read && type != 0;
  }

  std::optional<unsigned long> window_property(Window w, const char* name) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d_, w, atom(name), 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) != Success) {
      return std::nullopt;
    }
    std::optional<unsigned long> out;
    if (data != nullptr && type == XA_WINDOW && format == 32 && count == 1) {
      out = *reinterpret_cast<unsigned long*>(data);
    }
    if (data != nullptr) XFree(data);
    return out;
  }

 private:
  Display* d_;
};

// What a test window carries.
struct WindowSpec {
  std::optional<std::string> net_wm_name;     // UTF-8
  std::optional<std::string> wm_name_latin1;  // STRING
  std::optional<unsigned long> net_wm_pid;
};

Window open_window(const Client& c, const WindowSpec& spec) {
  Display* d = c.get();
  const Window w = XCreateSimpleWindow(d, c.root(), 10, 10, 320, 200, 0, 0, 0);
  if (spec.net_wm_name) {
    XChangeProperty(d, w, c.atom("_NET_WM_NAME"), c.atom("UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(spec.net_wm_name->data()),
                    static_cast<int>(spec.net_wm_name->size()));
  }
  if (spec.wm_name_latin1) {
    XChangeProperty(d, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(spec.wm_name_latin1->data()),
                    static_cast<int>(spec.wm_name_latin1->size()));
  }
  if (spec.net_wm_pid) {
    const long pid = static_cast<long>(*spec.net_wm_pid);
    XChangeProperty(d, w, c.atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
  }
  XWMHints hints{};
  hints.flags = InputHint;
  hints.input = True;
  XSetWMHints(d, w, &hints);
  XSync(d, False);
  return w;
}

// Marks `w` active on the root as a window manager would (0: none active).
void mark_active(const Client& c, Window w) {
  if (w == 0) {
    XDeleteProperty(c.get(), c.root(), c.atom("_NET_ACTIVE_WINDOW"));
  } else {
    const long value = static_cast<long>(w);
    XChangeProperty(c.get(), c.root(), c.atom("_NET_ACTIVE_WINDOW"), XA_WINDOW, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
  }
  XSync(c.get(), False);
}

#define START_XVFB(server, ...)                                                  \
  if (!Xvfb::installed()) GTEST_SKIP() << "Xvfb is not installed; X11 test skipped"; \
  Xvfb server{__VA_ARGS__};                                                      \
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start"

TEST(X11Sensing, ActiveWindowGivesItsTitleAndProgram) {
  START_XVFB(server);
  if (!find_program("openbox")) GTEST_SKIP() << "openbox is not installed; no window manager to activate windows";
  Child wm;
  ASSERT_TRUE(testing_x::start_openbox(wm, server.display())) << "openbox did not take over the display";
  Client client(server.display());
  ASSERT_NE(client.get(), nullptr);
  XSelectInput(client.get(), client.root(), PropertyChangeMask);

  const std::string title = "Quarterly plan \xE2\x80\x94 \xC3\x9C" "berblick";
  const Window w = open_window(client, {title, "Quarterly plan", getpid()});
  // Asked again when unanswered, each time waiting twice as long, as
  // testing_x::map_until_viewable does on XCB.
  const auto viewable = [&] {
    XWindowAttributes attrs;
    return XGetWindowAttributes(client.get(), w, &attrs) && attrs.map_state == IsViewable;
  };
  bool mapped = false;
  milliseconds wait(250);
  for (int attempt = 0; attempt < 8 && !mapped; ++attempt, wait *= 2) {
    XUnmapWindow(client.get(), w);
    XMapWindow(client.get(), w);
    XSync(client.get(), False);
    mapped = client.wait_until(wait, viewable);
  }
  ASSERT_TRUE(mapped) << "openbox never mapped the window";
  // Ask for activation the way a pager does, in case focus-new is off.
  XEvent ask{};
  ask.xclient.type = ClientMessage;
  ask.xclient.window = w;
  ask.xclient.message_type = client.atom("_NET_ACTIVE_WINDOW");
  ask.xclient.format = 32;
  ask.xclient.data.l[0] = 2;
  ask.xclient.data.l[1] = CurrentTime;
  XSendEvent(client.get(), client.root(), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &ask);
  XSync(client.get(), False);
  ASSERT_TRUE(client.wait_until(milliseconds(5000), [&] {
    return client.window_property(client.root(), "_NET_ACTIVE_WINDOW") == w;
  })) << "the window manager never made the window active";

  LinuxSensing sensing = make_linux_sensing(LinuxSensingSetup{server.display(), {}});
  const std::optional<ForegroundWindowInfo> active = sensing.foreground->foreground_window();
  ASSERT_TRUE(active.has_value());
  EXPECT_EQ(active->title, title);
  EXPECT_EQ(active->handle, w);
  EXPECT_EQ(active->pid, static_cast<uint32_t>(getpid()));
  EXPECT_EQ(active->exe_path, own_program_path());
}

// Windows marked active by the test itself (no window manager needed), read
// once with the server's client ids and once without them (X-Resource off),
// where only _NET_WM_PID can name the program.
TEST(X11Sensing, WindowsThatCannotBeReadGiveNone) {
  const unsigned long self = static_cast<unsigned long>(getpid());
  const unsigned long not_a_process = 4194305;  // above the kernel's pid_max ceiling
  using Title = std::optional<std::string>;
  struct Case {
    const char* name;
    std::optional<WindowSpec> window;  // none: nothing marked active
    bool destroyed;
    Title with_client_ids;
    Title from_wm_pid_only;
  };
  const Case kCases[] = {
      {"nothing active", {}, false, {}, {}},
      {"the active window has closed", WindowSpec{"Gone", {}, self}, true, {}, {}},
      {"no title at all", WindowSpec{{}, {}, self}, false, {}, {}},
      {"empty titles", WindowSpec{"", "", self}, false, {}, {}},
      {"a Latin-1 WM_NAME only", WindowSpec{{}, "Caf\xE9", self}, false, "Caf\xC3\xA9",
       "Caf\xC3\xA9"},
      {"an empty _NET_WM_NAME gives way to WM_NAME", WindowSpec{"", "Notes", self}, false, "Notes",
       "Notes"},
      {"no _NET_WM_PID", WindowSpec{"Editor", {}, {}}, false, "Editor", {}},
      {"a _NET_WM_PID from another pid namespace", WindowSpec{"Editor", {}, not_a_process}, false,
       "Editor", {}},
  };
  for (const bool client_ids : {true, false}) {
    SCOPED_TRACE(client_ids ? "with X-Resource" : "without X-Resource");
    if (!Xvfb::installed()) GTEST_SKIP() << "Xvfb is not installed; X11 test skipped";
    Xvfb server(client_ids ? std::vector<std::string>{}
                           : std::vector<std::string>{"-extension", "X-Resource"});
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    Client client(server.display());
    ASSERT_NE(client.get(), nullptr);
    LinuxSensing sensing = make_linux_sensing(LinuxSensingSetup{server.display(), {}});
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.name);
      Window w = 0;
      if (c.window) w = open_window(client, *c.window);
      if (c.destroyed) XDestroyWindow(client.get(), w);
      mark_active(client, w);
      const std::optional<ForegroundWindowInfo> active = sensing.foreground->foreground_window();
      const Title& expected = client_ids ? c.with_client_ids : c.from_wm_pid_only;
      ASSERT_EQ(active.has_value(), expected.has_value());
      if (!active) continue;
      EXPECT_EQ(active->title, *expected);
      EXPECT_EQ(active->exe_path, own_program_path());
      EXPECT_EQ(active->handle, w);
    }
  }
}

TEST(X11Sensing, IdleTimeGrowsWithoutInputAndInputResetsIt) {
  START_XVFB(server);
  Client client(server.display());
  ASSERT_NE(client.get(), nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  ASSERT_TRUE(XTestQueryExtension(client.get(), &event, &error, &major, &minor));
  X11IdleSource idle(std::make_shared<XConnection>(server.display()));

  const std::optional<uint32_t> first = idle.idle_milliseconds();
  ASSERT_TRUE(first.has_value());
  std::optional<uint32_t> later;
  ASSERT_TRUE(client.wait_until(milliseconds(2000), [&] {
    later = idle.idle_milliseconds();
    return later && *later >= *first + 200;
  })) << "idle time stayed at " << *first << " ms without input";

  XTestFakeMotionEvent(client.get(), -1, 101, 67, CurrentTime);
  XSync(client.get(), False);
  const std::optional<uint32_t> after_input = idle.idle_milliseconds();
  ASSERT_TRUE(after_input.has_value());
  EXPECT_LT(*after_input, *later);
  EXPECT_EQ(idle.idle_seconds(), 0u);
}

TEST(X11Sensing, MonitorsComeFromRandr) {
  START_XVFB(server);
  LinuxSensing sensing = make_linux_sensing(LinuxSensingSetup{server.display(), {}});
  EXPECT_EQ(sensing.monitors->monitors(), (std::vector<MonitorRect>{{0, 0, 1280, 800}}));
}

TEST(X11Sensing, ServerGoneReadsAsNothing) {
  START_XVFB(server);
  LinuxSensing sensing = make_linux_sensing(LinuxSensingSetup{server.display(), {}});
  ASSERT_EQ(sensing.monitors->monitors().size(), 1u);
  server.stop();
  EXPECT_EQ(sensing.foreground->foreground_window(), std::nullopt);
  EXPECT_EQ(sensing.idle->idle_seconds(), 0u);
  EXPECT_TRUE(sensing.monitors->monitors().empty());
}

}  // namespace
}  // namespace corvane
