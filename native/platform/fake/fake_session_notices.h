// FakeSessionNotices: a session source that delivers the notices it was given,
// in order, and then ends, or, made to keep listening, waits for stop() as
// a real session's source does; its opening can be made to fail. stop() is
// safe from any thread, the rest belongs to the listening thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/session_notices.h"

namespace corvane {

class FakeSessionNotices final : public SessionNotices {
 public:
  explicit FakeSessionNotices(std::vector<SessionNotice> notices = {},
                              std::optional<std::string> open_error = std::nullopt)
      : notices_(std::move(notices)), open_error_(std::move(open_error)) {}

  Status open() override {
    if (open_error_) return make_error(*open_error_);
    opened_ = true;
    return {};
  }

  void listen(const Deliver& deliver) override {
    for (SessionNotice n : notices_) deliver(n);
    std::unique_lock<std::mutex> guard(mu_);
    listening_ = true;
    listening_cv_.notify_all();
    if (keep_listening_) stop_cv_.wait(guard, [this] { return stopped_; });
    listened_ = true;
  }

  void stop() override {
    std::function<void()> on_stop;
    {
      std::lock_guard<std::mutex> guard(mu_);
      stopped_ = true;
      on_stop = on_stop_;
    }
    stop_cv_.notify_all();
    if (on_stop) on_stop();
  }

  // listen() waits for stop() after the notices instead of returning.
  void keep_listening() { keep_listening_ = true; }
  // Runs on the stopping thread at each stop().
  void on_stop(std::function<void()> f) {
    std::lock_guard<std::mutex> guard(mu_);
    on_stop_ = std::move(f);
  }
  // Waits until listen() has delivered its notices.
  void wait_listening() {
    std::unique_lock<std::mutex> guard(mu_);
    listening_cv_.wait(guard, [this] { return listening_; });
  }

  bool opened() const { return opened_; }
  bool listened() const {
    std::lock_guard<std::mutex> guard(mu_);
    return listened_;
  }

 private:
  std::vector<SessionNotice> notices_;
  std::optional<std::string> open_error_;
  bool opened_ = false;
  bool keep_listening_ = false;
  mutable std::mutex mu_;
  std::condition_variable stop_cv_;
  std::condition_variable listening_cv_;
  std::function<void()> on_stop_;
  bool listening_ = false;
  bool stopped_ = false;
  bool listened_ = false;
};

}  // namespace corvane
