#include "platform/linux/plugins/window_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane {
namespace {

int64_t overlap(int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
  return std::max<int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
}

// Distance between two intervals; 0 when they touch or overlap.
int64_t gap(int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
  if (a1 < b0) return b0 - a1;
  if (b1 < a0) return a0 - b1;
  return 0;
}

int64_t rounded(double v) { return static_cast<int64_t>(std::llround(v)); }

double safe_scale(double scale) { return scale > 0 && std::isfinite(scale) ? scale : 1.0; }

}  // namespace

PixelSize logical_size(const RequestedSize& size, double scale) {
  const double divide = size.unit == PixelUnit::kPhysical ? safe_scale(scale) : 1.0;
  return PixelSize{std::max<int64_t>(1, rounded(size.width / divide)),
                   std::max<int64_t>(1, rounded(size.height / divide))};
}

int64_t to_physical(double logical, double scale) { return rounded(logical * safe_scale(scale)); }

int64_t to_logical(double physical, double scale) { return rounded(physical / safe_scale(scale)); }

std::optional<Monitor> monitor_for_rect(const std::vector<Monitor>& monitors, const PixelRect& rect) {
  const Monitor* best = nullptr;
  int64_t best_area = 0;
  int64_t best_gap = std::numeric_limits<int64_t>::max();
  const int64_t x0 = rect.origin.x, x1 = x0 + rect.size.width;
  const int64_t y0 = rect.origin.y, y1 = y0 + rect.size.height;
  for (const Monitor& m : monitors) {
    const int64_t mx0 = m.rect.origin.x, mx1 = mx0 + m.rect.size.width;
    const int64_t my0 = m.rect.origin.y, my1 = my0 + m.rect.size.height;
    const int64_t area = overlap(x0, x1, mx0, mx1) * overlap(y0, y1, my0, my1);
    const int64_t dx = gap(x0, x1, mx0, mx1), dy = gap(y0, y1, my0, my1);
    const int64_t distance = dx * dx + dy * dy;
    if (area > best_area || (best_area == 0 && area == 0 && distance < best_gap)) {
      best = &m;
      best_area = area;
      best_gap = distance;
    }
  }
  if (best == nullptr) return std::nullopt;
  return *best;
}

std::optional<Monitor> monitor_at_point(const std::vector<Monitor>& monitors, const PixelPoint& point) {
  for (const Monitor& m : monitors) {
    const PixelRect& r = m.rect;
    if (point.x >= r.origin.x && point.x < r.origin.x + r.size.width && point.y >= r.origin.y &&
        point.y < r.origin.y + r.size.height) {
      return m;
    }
  }
  return std::nullopt;
}

PixelPoint centred_in(const PixelRect& area, const PixelSize& size) {
  return PixelPoint{area.origin.x + (area.size.width - size.width) / 2,
                    area.origin.y + (area.size.height - size.height) / 2};
}

SizeHints size_hints(const SizeRules& rules) {
  if (!rules.resizable) {
    const PixelSize fixed{rules.width, rules.height};
    return SizeHints{fixed, fixed};
  }
  if (!rules.min_width && !rules.min_height) return SizeHints{};
  return SizeHints{PixelSize{rules.min_width.value_or(1), rules.min_height.value_or(1)}, std::nullopt};
}

nlohmann::json point_json(const PixelPoint& p) { return {{"x", p.x}, {"y", p.y}}; }

nlohmann::json size_json(const PixelSize& s) { return {{"width", s.width}, {"height", s.height}}; }

nlohmann::json monitor_json(const std::optional<Monitor>& m) {
  if (!m) return nullptr;
  return {{"name", m->name},
          {"scaleFactor", m->scale_factor},
          {"position", point_json(m->rect.origin)},
          {"size", size_json(m->rect.size)}};
}

}  // namespace corvane
