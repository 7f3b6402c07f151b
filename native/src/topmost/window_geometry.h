// Rectangle tests of the window services: overlap, covering a monitor within
// a margin, and which monitor shows a window. Pure; safe from any thread.
#pragma once

#include <optional>
#include <vector>

#include "platform/monitor_info.h"
#include "platform/window_system.h"

namespace corvane {

// How far short of a monitor's edges a window may stop and still fill it.
inline constexpr int32_t kFillMarginPx = 20;

// Left not less than right, or top not less than bottom.
bool is_empty(const WindowRect& r);

// Whether the two rectangles share an area; touching edges do not.
bool overlaps(const WindowRect& a, const WindowRect& b);

// Whether `window` reaches within `margin` of every edge of `monitor`.
bool covers_within(const WindowRect& window, const WindowRect& monitor, int32_t margin);

WindowRect monitor_window_rect(const MonitorRect& m);

enum class MonitorFallback {
  kNearest,  // a window on no monitor belongs to the nearest one
  kNone,     // a window on no monitor belongs to none
};

// The monitor that shows most of `window` (the first of equals), else, by
// `fallback`, the nearest one or none. None when there are no monitors.
std::optional<WindowRect> monitor_of(const std::vector<MonitorRect>& monitors,
                                     const WindowRect& window, MonitorFallback fallback);

}  // namespace corvane
