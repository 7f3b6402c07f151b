// Test support for the Linux back ends' tests: child processes, an Xvfb
// server on a free display (with openbox managing it, for the window
// services), and waiting on real servers with a deadline. Used from the
// test's thread only.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane::testing_x {

std::optional<std::string> find_program(const char* name);

// A child process with its output discarded, stopped when this goes away.
class Child {
 public:
  Child() = default;
  Child(const std::string& program, const std::vector<std::string>& args,
        const std::vector<std::string>& extra_env, int pass_fd = -1);
  Child(Child&& other) noexcept;
  Child& operator=(Child&& other) noexcept;
  ~Child();

  bool started() const { return pid_ > 0; }
  // Whether it still runs; one that ended is reaped.
  bool running();
  void stop();

 private:
  pid_t pid_ = -1;
};

// Polls `done` every 10 ms until it holds or `timeout` passes.
bool wait_until(const std::function<bool()>& done,
                std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Maps `window` and waits until the window manager shows it, asking again
// (each time waiting longer) when the request went unanswered.
bool map_until_viewable(xcb_connection_t* conn, xcb_window_t window);

// Starts Xvfb on a free display with one screen of `screen` ("WxHxD") and
// `extra_args`; answers the display (":N"), empty when it did not come up.
std::string start_xvfb(Child& server, const std::string& screen,
                       const std::vector<std::string>& extra_args = {});

// Starts openbox on `display` and waits until it manages it; false when it
// is missing or ended first.
bool start_openbox(Child& wm, const std::string& display);

// Xvfb on a free display (1920 x 1080) with openbox as its window manager.
// `display()` is empty when either could not be started.
class XSession {
 public:
  XSession();
  ~XSession();

  static bool installed();
  const std::string& display() const { return display_; }

 private:
  Child server_;
  Child wm_;
  std::string display_;
};

}  // namespace corvane::testing_x

// Skips the test when Xvfb or openbox is missing, fails it when they do not start.
#define CORVANE_X_SESSION(session)                                        \
  if (!::corvane::testing_x::XSession::installed())                       \
    GTEST_SKIP() << "Xvfb or openbox is not installed; X11 test skipped"; \
  ::corvane::testing_x::XSession session;                                 \
  ASSERT_FALSE(session.display().empty()) << "Xvfb with openbox did not start"
