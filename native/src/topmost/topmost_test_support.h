// Test support for the window services: the fake platform and a fresh
// topmost state and workstation lock as a WindowPlatform, the log lines
// collected, and a small desktop builder. One fixture
// per test, on the test's thread, which is also the UI thread.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/log.h"
#include "platform/fake/fake_platform.h"
#include "session_window/session_state.h"
#include "topmost/occluder_sightings.h"
#include "topmost/topmost_state.h"
#include "topmost/window_platform.h"

namespace corvane {

inline uint32_t own_pid() { return static_cast<uint32_t>(getpid()); }

// A shown window of another program at `rect`.
inline FakeWindow window_at(uint64_t handle, WindowRect rect, uint32_t pid = 4242) {
  FakeWindow w;
  w.handle = handle;
  w.state.visible = true;
  w.state.pid = pid;
  w.state.rect = rect;
  return w;
}

class WindowServicesTest : public ::testing::Test {
 protected:
  static constexpr uint64_t kBar = 0x100;
  static constexpr uint64_t kDashboard = 0x200;
  // The bar: 400 x 40 at the top centre of a 1920 x 1080 monitor.
  static constexpr WindowRect kBarRect{760, 0, 1160, 40};

  WindowServicesTest() {
    previous_sink_ = set_log_sink([this](std::string_view line) { logs.emplace_back(line); });
  }
  ~WindowServicesTest() override { set_log_sink(std::move(previous_sink_)); }

  // The bar as our window `main`, pinned, with `others` stacked above it.
  void desktop_with_bar(std::vector<FakeWindow> others = {}) {
    FakeWindow bar = window_at(kBar, kBarRect, own_pid());
    bar.state.above = true;
    std::vector<FakeWindow> stack{bar};
    stack.insert(stack.end(), others.begin(), others.end());
    platform.windows.set_stack(stack);
    platform.shell.set_native_window_handle("main", kBar);
  }

  // The wish on, as an accepted assert_topmost leaves it (no pin is asked for).
  void wish_on() { wish_on(topmost); }
  void wish_on(TopmostState& state) {
    ASSERT_NE(state.accept_wish(1, ++seq_, true), TopmostFollowUp::kNothing);
  }

  std::vector<uint64_t> pins() const { return platform.windows.pins(); }

  FakePlatform platform;
  TopmostState topmost;
  SessionState session;
  WindowPlatform p{platform.clock,   platform.scheduler, platform.shell,
                   platform.windows, platform.monitors,  topmost,
                   session};
  std::vector<std::string> logs;

 private:
  LogSink previous_sink_;
  uint64_t seq_ = 0;
};

}  // namespace corvane
