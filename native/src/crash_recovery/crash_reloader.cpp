#include "crash_recovery/crash_reloader.h"

#include "common/log.h"

namespace corvane {
namespace {

std::string kind_text(std::optional<int32_t> kind) {
  return kind ? "Some(" + std::to_string(*kind) + ")" : "None";
}

}  // namespace

void CrashReloader::on_process_failed(WebView* sender, std::optional<int32_t> kind) {
  log_line("[crash-recovery] WebView2 process failed on '" + label_ + "' (kind=" + kind_text(kind) +
           ") \u2014 reloading");
  // Nothing is left to reload into.
  if (kind == kBrowserProcessExited) return;
  if (sender == nullptr || stopped_) return;

  const int64_t now = clock_.monotonic_ms();
  while (!reloads_ms_.empty() && now - reloads_ms_.front() >= kReloadWindowMs)
    reloads_ms_.pop_front();
  if (reloads_ms_.size() >= static_cast<std::size_t>(kMaxReloads)) {
    stopped_ = true;
    log_line("[crash-recovery] '" + label_ + "' reloaded " + std::to_string(kMaxReloads) +
             " times within " + std::to_string(kReloadWindowMs / 1000) +
             "s \u2014 recovery stopped until a page loads");
    return;
  }
  reloads_ms_.push_back(now);
  if (Status reloaded = sender->reload(); !reloaded) {
    log_line("[crash-recovery] Reload() failed on '" + label_ + "': " + reloaded.error());
  }
}

void CrashReloader::on_load_finished() {
  if (!stopped_) return;
  stopped_ = false;
  reloads_ms_.clear();
}

}  // namespace corvane
