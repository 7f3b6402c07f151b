// MonitorInfo: the monitors attached to the machine, each as its whole
// rectangle in virtual-screen pixels (not its work area). Safe from any thread.
#pragma once

#include <cstdint>
#include <vector>

namespace corvane {

struct MonitorRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;   // right edge minus left edge
  int32_t height = 0;  // bottom edge minus top edge

  bool operator==(const MonitorRect&) const = default;
};

class MonitorInfo {
 public:
  virtual ~MonitorInfo() = default;

  virtual std::vector<MonitorRect> monitors() const = 0;
};

}  // namespace corvane
