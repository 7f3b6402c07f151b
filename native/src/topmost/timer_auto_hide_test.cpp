#include "topmost/timer_auto_hide.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "topmost/topmost_test_support.h"

namespace corvane {
namespace {

constexpr uint64_t kOther = 0x500;
constexpr MonitorRect kPrimary{0, 0, 1920, 1080};
constexpr MonitorRect kRight{1920, 0, 2560, 1440};

class TimerAutoHide : public WindowServicesTest {
 protected:
  TimerAutoHide() { platform.monitors.set_monitors({kPrimary, kRight}); }

  // The bar, the dashboard and another program's window, bottom to top.
  void desktop(const WindowState& dashboard, std::optional<WindowRect> other,
               std::optional<uint64_t> foreground) {
    FakeWindow d;
    d.handle = kDashboard;
    d.state = dashboard;
    std::vector<FakeWindow> stack{window_at(kBar, kBarRect, own_pid()), d};
    if (other) stack.push_back(window_at(kOther, *other));
    platform.windows.set_stack(stack);
    platform.windows.set_foreground_window(foreground);
    platform.shell.set_native_window_handle("main", kBar);
    platform.shell.set_native_window_handle("dashboard", kDashboard);
  }
};

WindowState shown(WindowRect rect) {
  WindowState s;
  s.visible = true;
  s.pid = own_pid();
  s.rect = rect;
  return s;
}

TEST_F(TimerAutoHide, FollowsTheDecisionTree) {
  const WindowRect full{0, 0, 1920, 1080};
  const WindowRect under_bar{460, 0, 1460, 700};  // 1000 px wide, below the bar
  const WindowRect other_here{0, 200, 900, 900};
  const WindowRect other_right{2000, 100, 2800, 900};
  struct Case {
    const char* name;
    WindowState dashboard;
    std::optional<WindowRect> other;
    std::optional<uint64_t> foreground;
    std::optional<bool> hide;
  };
  WindowState maximised = shown({-8, -8, 1928, 1088});
  maximised.maximised = true;
  WindowState minimised = shown(full);
  minimised.minimised = true;
  WindowState maximised_small = shown({100, 100, 900, 700});
  maximised_small.maximised = true;
  WindowState on_right = shown({1920, 0, 4480, 1440});
  on_right.maximised = true;
  const Case cases[] = {
      {"minimised, whatever else holds", minimised, std::nullopt, kDashboard, false},
      {"maximised and focused", maximised, std::nullopt, kDashboard, true},
      {"IsZoomed counts even for a small rectangle", maximised_small, std::nullopt, kDashboard,
       true},
      {"filling, another window on that monitor focused", shown(full), other_here, kOther, false},
      {"filling, a window on another monitor focused", shown(full), other_right, kOther, true},
      {"filling, no foreground window", shown(full), std::nullopt, std::nullopt, true},
      {"filling, the foreground window has no rectangle", shown(full), std::nullopt, 0x999, true},
      {"within 20 px of each edge", shown({20, 20, 1900, 1060}), other_here, kDashboard, true},
      {"21 px short on one edge, not focused", shown({21, 20, 1900, 1060}), other_here, kOther,
       false},
      {"restored under the bar and focused", shown(under_bar), std::nullopt, kDashboard, true},
      {"restored under the bar, not focused", shown(under_bar), other_here, kOther, false},
      {"restored, top edge on the bar's bottom edge", shown({460, 40, 1460, 740}), std::nullopt,
       kDashboard, false},
      {"restored, no foreground window", shown(under_bar), std::nullopt, std::nullopt, false},
      {"maximised on the second monitor", on_right, std::nullopt, kDashboard, false},
      {"dashboard rectangle unreadable", WindowState{}, std::nullopt, kDashboard, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop(c.dashboard, c.other, c.foreground);
    EXPECT_EQ(should_hide_timer(p), c.hide);
  }
}

TEST_F(TimerAutoHide, HasNoAnswerWithoutBothWindowsOrMonitors) {
  desktop(shown({0, 0, 1920, 1080}), std::nullopt, kDashboard);
  platform.shell.set_native_window_handle("dashboard", std::nullopt);
  EXPECT_EQ(should_hide_timer(p), std::nullopt);

  desktop(shown({0, 0, 1920, 1080}), std::nullopt, kDashboard);
  platform.shell.set_native_window_handle("main", std::nullopt);
  EXPECT_EQ(should_hide_timer(p), std::nullopt);

  desktop(shown({0, 0, 1920, 1080}), std::nullopt, kDashboard);
  platform.windows.update(kBar, [](WindowState& s) { s.rect.reset(); });
  EXPECT_EQ(should_hide_timer(p), std::nullopt);

  platform.monitors.set_monitors({});
  desktop(shown({0, 0, 1920, 1080}), std::nullopt, kDashboard);
  EXPECT_EQ(should_hide_timer(p), std::nullopt);
}

TEST_F(TimerAutoHide, ForegroundMonitorIsTheWholeMonitorOfTheForegroundWindow) {
  constexpr MonitorRect kLeft{-1280, 0, 1280, 1024};
  platform.monitors.set_monitors({kPrimary, kLeft});
  struct Case {
    const char* name;
    std::optional<WindowRect> window;
    std::optional<MonitorRect> monitor;
  };
  const Case cases[] = {
      {"on the primary monitor", WindowRect{100, 100, 800, 600}, kPrimary},
      {"mostly on the left monitor", WindowRect{-900, 0, 300, 500}, kLeft},
      {"on no monitor", WindowRect{5000, 5000, 5100, 5100}, std::nullopt},
      {"rectangle unreadable", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindow w = window_at(kOther, WindowRect{});
    w.state.rect = c.window;
    platform.windows.set_stack({w});
    platform.windows.set_foreground_window(kOther);
    EXPECT_EQ(foreground_monitor_rect(p), c.monitor);
  }
  platform.windows.set_foreground_window(std::nullopt);
  EXPECT_EQ(foreground_monitor_rect(p), std::nullopt);
}

}  // namespace
}  // namespace corvane
