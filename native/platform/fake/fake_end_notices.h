// FakeEndNotices: end notices that come when the test sends them, on the
// sending thread. Safe from any thread.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/end_notices.h"

namespace corvane {

class FakeEndNotices final : public EndNotices {
 public:
  explicit FakeEndNotices(std::optional<std::string> start_error = std::nullopt)
      : start_error_(std::move(start_error)) {}

  Status start(Notify notify) override {
    if (start_error_) return make_error(*start_error_);
    std::lock_guard<std::mutex> guard(mu_);
    notify_ = std::move(notify);
    return {};
  }

  void stop() override {
    std::lock_guard<std::mutex> guard(mu_);
    notify_ = nullptr;
  }

  // Tells `reason` when watching; answers whether it was told.
  bool send(EndReason reason) {
    std::lock_guard<std::mutex> guard(mu_);
    if (!notify_) return false;
    notify_(reason);
    return true;
  }

 private:
  std::optional<std::string> start_error_;
  std::mutex mu_;
  Notify notify_;
};

}  // namespace corvane
