// Geometry of our windows as the front end sees it: positions and sizes in
// physical pixels (the screen's own), sizes asked for in logical pixels too
// (physical divided by the scale factor), the monitors, and the size rules a
// window is kept to. Pure value types and functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace corvane {

struct PixelPoint {
  int64_t x = 0;
  int64_t y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
  int64_t width = 0;
  int64_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  PixelPoint origin;
  PixelSize size;
  bool operator==(const PixelRect&) const = default;
};

struct Monitor {
  std::string name;
  double scale_factor = 1.0;
  PixelRect rect;  // physical pixels
  bool operator==(const Monitor&) const = default;
};

enum class PixelUnit { kLogical, kPhysical };

// A size as the front end asks for it.
struct RequestedSize {
  double width = 0;
  double height = 0;
  PixelUnit unit = PixelUnit::kLogical;
};

// Logical pixels of a requested size at `scale`, rounded, never below 1.
PixelSize logical_size(const RequestedSize& size, double scale);

// Physical pixels of a logical length, rounded.
int64_t to_physical(double logical, double scale);
// Logical pixels of a physical length, rounded.
int64_t to_logical(double physical, double scale);

// The monitor a window of `rect` is on: the one it overlaps most, else the
// nearest; none only when there are no monitors.
std::optional<Monitor> monitor_for_rect(const std::vector<Monitor>& monitors, const PixelRect& rect);

// The monitor whose rectangle holds `point`; none when it lies on no monitor.
std::optional<Monitor> monitor_at_point(const std::vector<Monitor>& monitors, const PixelPoint& point);

// Where a window of outer size `size` stands centred on `area`.
PixelPoint centred_in(const PixelRect& area, const PixelSize& size);

// The size rules of one window, in logical pixels. A window that is not
// resizable is held at its size by equal minimum and maximum sizes.
struct SizeRules {
  bool resizable = true;
  std::optional<int64_t> min_width;
  std::optional<int64_t> min_height;
  int64_t width = 0;  // the size last asked for
  int64_t height = 0;
};

struct SizeHints {
  std::optional<PixelSize> min;
  std::optional<PixelSize> max;
  bool operator==(const SizeHints&) const = default;
};

SizeHints size_hints(const SizeRules& rules);

// Reply shapes: {x, y}, {width, height}, {name, scaleFactor, position, size}.
nlohmann::json point_json(const PixelPoint& p);
nlohmann::json size_json(const PixelSize& s);
nlohmann::json monitor_json(const std::optional<Monitor>& m);

}  // namespace corvane
