// CrashReloader: what a window's web view does when one of its processes
// fails: write the failure line and reload the page, unless the whole engine
// is gone. A page that keeps dying is reloaded at most 3 times in 60 s; then
// one line says recovery stopped, and the next page that loads without an
// error switches it on again. One per armed web view, held by the handlers
// that the web view keeps; everything runs on the UI thread.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/web_view_host.h"

namespace corvane {

inline constexpr int kMaxReloads = 3;
inline constexpr int64_t kReloadWindowMs = 60'000;

class CrashReloader {
 public:
  CrashReloader(std::string label, const Clock& clock) : label_(std::move(label)), clock_(clock) {}

  void on_process_failed(WebView* sender, std::optional<int32_t> kind);
  void on_load_finished();

 private:
  const std::string label_;
  const Clock& clock_;
  std::deque<int64_t> reloads_ms_;  // monotonic instants of the recent reloads
  bool stopped_ = false;
};

}  // namespace corvane
