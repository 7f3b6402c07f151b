// Test support: an answer that comes from another thread, waited for with a
// bound so that a lost callback fails the test instead of hanging it.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

namespace corvane::testing_support {

template <typename T>
class Waiter {
 public:
  Waiter() : promise_(std::make_shared<std::promise<T>>()), future_(promise_->get_future()) {}

  // The callback to hand out; only its first call counts.
  auto callback() {
    auto promise = promise_;
    auto once = std::make_shared<std::once_flag>();
    return [promise, once](T value) { std::call_once(*once, [&] { promise->set_value(std::move(value)); }); };
  }

  bool answered() { return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

  std::optional<T> wait(std::chrono::milliseconds bound = std::chrono::seconds(15)) {
    if (future_.wait_for(bound) != std::future_status::ready) return std::nullopt;
    return future_.get();
  }

 private:
  std::shared_ptr<std::promise<T>> promise_;
  std::future<T> future_;
};

}  // namespace corvane::testing_support
