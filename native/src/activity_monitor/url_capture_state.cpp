#include "activity_monitor/url_capture_state.h"

#include <mutex>
#include <utility>

namespace corvane {
namespace {

std::mutex& last_url_mutex() {
  static std::mutex m;
  return m;
}

std::optional<CapturedAddress>& last_url() {
  static std::optional<CapturedAddress> address;
  return address;
}

}  // namespace

std::atomic<bool> URL_CAPTURE_ACTIVE{false};

void set_url_capture_active(bool on) {
  URL_CAPTURE_ACTIVE.store(on);
  if (on) return;
  std::lock_guard<std::mutex> guard(last_url_mutex());
  last_url().reset();
}

CapturedPlace last_captured_url(uint64_t handle) {
  std::lock_guard<std::mutex> guard(last_url_mutex());
  const std::optional<CapturedAddress>& address = last_url();
  if (!address || address->handle != handle) return {};
  return CapturedPlace{address->host, address->section};
}

void store_captured_url(CapturedAddress address) {
  std::lock_guard<std::mutex> guard(last_url_mutex());
  last_url() = std::move(address);
}

void forget_captured_url() {
  std::lock_guard<std::mutex> guard(last_url_mutex());
  last_url().reset();
}

void reset_url_capture_state_for_test() {
  URL_CAPTURE_ACTIVE.store(false);
  std::lock_guard<std::mutex> guard(last_url_mutex());
  last_url().reset();
}

}  // namespace corvane
