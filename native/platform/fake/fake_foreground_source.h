// FakeForegroundSource: reports the foreground window it was last given (none
// at start). Safe from any thread.
#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "platform/foreground_source.h"

namespace corvane {

class FakeForegroundSource final : public ForegroundSource {
 public:
  std::optional<ForegroundWindowInfo> foreground_window() const override {
    std::lock_guard<std::mutex> guard(mu_);
    return window_;
  }
  void set_foreground_window(std::optional<ForegroundWindowInfo> window) {
    std::lock_guard<std::mutex> guard(mu_);
    window_ = std::move(window);
  }

 private:
  mutable std::mutex mu_;
  std::optional<ForegroundWindowInfo> window_;
};

}  // namespace corvane
