// FakeSessionNotices: a session source that delivers the notices it was given,
// in order, and then ends; its opening can be made to fail. Not shared
// between threads, like the real source.
#pragma once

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
    listened_ = true;
  }

  bool opened() const { return opened_; }
  bool listened() const { return listened_; }

 private:
  std::vector<SessionNotice> notices_;
  std::optional<std::string> open_error_;
  bool opened_ = false;
  bool listened_ = false;
};

}  // namespace corvane
