// FakeMonitorInfo: reports the monitors it was last given (one 1920 x 1080
// monitor at the origin at start). Safe from any thread.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "platform/monitor_info.h"

namespace corvane {

class FakeMonitorInfo final : public MonitorInfo {
 public:
  std::vector<MonitorRect> monitors() const override {
    std::lock_guard<std::mutex> guard(mu_);
    return monitors_;
  }
  void set_monitors(std::vector<MonitorRect> monitors) {
    std::lock_guard<std::mutex> guard(mu_);
    monitors_ = std::move(monitors);
  }

 private:
  mutable std::mutex mu_;
  std::vector<MonitorRect> monitors_{MonitorRect{0, 0, 1920, 1080}};
};

}  // namespace corvane
