#include "topmost/timer_auto_hide.h"

#include <cstdint>
#include <string>

#include "topmost/window_geometry.h"

namespace corvane {
namespace {

std::optional<WindowRect> monitor_of_window(const WindowPlatform& p, const WindowState& w,
                                            MonitorFallback fallback) {
  if (!w.rect) return std::nullopt;
  return monitor_of(p.monitors.monitors(), *w.rect, fallback);
}

int32_t span(int32_t from, int32_t to) {
  // The width and height are 32-bit values; wrap rather than overflow.
  return static_cast<int32_t>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
}

}  // namespace

std::optional<bool> should_hide_timer(const WindowPlatform& p) {
  const std::optional<uint64_t> dashboard =
      p.shell.native_window_handle(std::string(kDashboardWindowLabel));
  const std::optional<uint64_t> bar = p.shell.native_window_handle(std::string(kTimerWindowLabel));
  if (!dashboard || !bar) return std::nullopt;

  const WindowState d = p.windows.window_state(*dashboard);
  if (d.minimised) return false;
  if (!d.rect) return std::nullopt;

  const std::optional<WindowRect> monitor = monitor_of_window(p, d, MonitorFallback::kNearest);
  if (!monitor) return std::nullopt;
  const WindowState m = p.windows.window_state(*bar);
  const std::optional<WindowRect> bar_monitor = monitor_of_window(p, m, MonitorFallback::kNearest);
  if (!bar_monitor) return std::nullopt;
  if (*bar_monitor != *monitor) return false;

  const bool fills = d.maximised || covers_within(*d.rect, *monitor, kFillMarginPx);
  const std::optional<uint64_t> foreground = p.windows.foreground_window();

  if (fills) {
    if (!foreground || *foreground == *dashboard) return true;
    const std::optional<WindowRect> fg_monitor =
        monitor_of_window(p, p.windows.window_state(*foreground), MonitorFallback::kNearest);
    if (!fg_monitor) return true;
    // The user works in another window on the dashboard's monitor: the bar stays.
    return *fg_monitor != *monitor;
  }
  if (foreground != dashboard) return false;
  if (!m.rect) return std::nullopt;
  return overlaps(*m.rect, *d.rect);
}

std::optional<MonitorRect> foreground_monitor_rect(const WindowPlatform& p) {
  const std::optional<uint64_t> foreground = p.windows.foreground_window();
  if (!foreground) return std::nullopt;
  const std::optional<WindowRect> monitor =
      monitor_of_window(p, p.windows.window_state(*foreground), MonitorFallback::kNone);
  if (!monitor) return std::nullopt;
  return MonitorRect{monitor->left, monitor->top, span(monitor->left, monitor->right),
                     span(monitor->top, monitor->bottom)};
}

}  // namespace corvane
