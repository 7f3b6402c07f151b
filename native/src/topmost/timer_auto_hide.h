// Geometric questions about our windows, answered for the front end: should
// the timer bar get out of the way of the dashboard, and which monitor shows
// the foreground window. Both only read window and monitor state; each
// answers from the queries it made, as windows may change in between. Run on
// the UI thread inside their commands; no lock.
#pragma once

#include <optional>

#include "platform/monitor_info.h"
#include "topmost/window_platform.h"

namespace corvane {

// Yes when the dashboard fills the bar's monitor (maximised, or covering the
// whole monitor within 20 px) and the user is not working in another window
// on that monitor, or when the focused dashboard lies over the bar; no when
// it is minimised or on another monitor; none when a window is missing or a
// query fails.
std::optional<bool> should_hide_timer(const WindowPlatform& p);

// The whole rectangle of the monitor showing the foreground window; none
// when there is no foreground window or it lies on no monitor.
std::optional<MonitorRect> foreground_monitor_rect(const WindowPlatform& p);

}  // namespace corvane
