#include "topmost/window_geometry.h"

#include <algorithm>
#include <cstdint>

namespace corvane {
namespace {

int64_t overlap_area(const WindowRect& a, const WindowRect& b) {
  const int64_t w = std::min<int64_t>(a.right, b.right) - std::max<int64_t>(a.left, b.left);
  const int64_t h = std::min<int64_t>(a.bottom, b.bottom) - std::max<int64_t>(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance between the two rectangles (0 when they touch or overlap).
int64_t distance_sq(const WindowRect& a, const WindowRect& b) {
  const int64_t dx = std::max<int64_t>({0, int64_t{b.left} - a.right, int64_t{a.left} - b.right});
  const int64_t dy = std::max<int64_t>({0, int64_t{b.top} - a.bottom, int64_t{a.top} - b.bottom});
  return dx * dx + dy * dy;
}

}  // namespace

bool is_empty(const WindowRect& r) { return r.left >= r.right || r.top >= r.bottom; }

bool overlaps(const WindowRect& a, const WindowRect& b) {
  return a.left < b.right && a.right > b.left && a.top < b.bottom && a.bottom > b.top;
}

bool covers_within(const WindowRect& window, const WindowRect& monitor, int32_t margin) {
  return int64_t{window.left} <= int64_t{monitor.left} + margin &&
         int64_t{window.top} <= int64_t{monitor.top} + margin &&
         int64_t{window.right} >= int64_t{monitor.right} - margin &&
         int64_t{window.bottom} >= int64_t{monitor.bottom} - margin;
}

WindowRect monitor_window_rect(const MonitorRect& m) {
  return WindowRect{m.x, m.y, static_cast<int32_t>(int64_t{m.x} + m.width),
                    static_cast<int32_t>(int64_t{m.y} + m.height)};
}

std::optional<WindowRect> monitor_of(const std::vector<MonitorRect>& monitors,
                                     const WindowRect& window, MonitorFallback fallback) {
  std::optional<WindowRect> best;
  int64_t best_area = 0;
  for (const MonitorRect& m : monitors) {
    const WindowRect r = monitor_window_rect(m);
    const int64_t area = overlap_area(window, r);
    if (area > best_area) {
      best = r;
      best_area = area;
    }
  }
  if (best || fallback == MonitorFallback::kNone) return best;
  int64_t best_distance = 0;
  for (const MonitorRect& m : monitors) {
    const WindowRect r = monitor_window_rect(m);
    const int64_t d = distance_sq(window, r);
    if (!best || d < best_distance) {
      best = r;
      best_distance = d;
    }
  }
  return best;
}

}  // namespace corvane
