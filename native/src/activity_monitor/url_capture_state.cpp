#include "activity_monitor/url_capture_state.h"

#include <utility>

namespace corvane {

void UrlCaptureState::set_active(bool on) {
  active_.store(on);
  if (on) return;
  std::lock_guard<std::mutex> guard(mu_);
  last_.reset();
}

CapturedPlace UrlCaptureState::last_captured(uint64_t handle) const {
  std::lock_guard<std::mutex> guard(mu_);
  if (!last_ || last_->handle != handle) return {};
  return CapturedPlace{last_->host, last_->section};
}

void UrlCaptureState::store(CapturedAddress address) {
  std::lock_guard<std::mutex> guard(mu_);
  last_ = std::move(address);
}

void UrlCaptureState::forget() {
  std::lock_guard<std::mutex> guard(mu_);
  last_.reset();
}

}  // namespace corvane
