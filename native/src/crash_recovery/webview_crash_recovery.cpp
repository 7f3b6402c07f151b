#include "crash_recovery/webview_crash_recovery.h"

#include <memory>

#include "common/log.h"
#include "crash_recovery/crash_reloader.h"

namespace corvane {

std::string webview_not_found(const std::string& label) {
  return "webview '" + label + "' not found";
}

Status arm_webview_crash_recovery(WebViewHost& host, ArmedWebviews& armed, const Clock& clock,
                                  const std::string& label) {
  Result<bool> added = armed.arm(label);
  if (!added) return std::move(added).take_error();
  if (!*added) return {};
  if (!host.has_web_view(label)) {
    armed.disarm(label);
    return make_error(webview_not_found(label));
  }
  Status handed = host.with_web_view(label, [&clock, label](Result<WebView*> view) {
    install_crash_recovery(std::move(view), clock, label);
  });
  if (!handed) {
    // Armed without a handler, every later arming would succeed and install none.
    armed.disarm(label);
    return handed;
  }
  return {};
}

void install_crash_recovery(Result<WebView*> view, const Clock& clock, const std::string& label) {
  if (!view) {
    log_line("[crash-recovery] CoreWebView2() unavailable for '" + label + "': " + view.error());
    return;
  }
  auto reloader = std::make_shared<CrashReloader>(label, clock);
  Status failed =
      (*view)->add_process_failed_handler([reloader](WebView* sender, std::optional<int32_t> kind) {
        reloader->on_process_failed(sender, kind);
      });
  if (!failed) {
    log_line("[crash-recovery] add_ProcessFailed failed for '" + label + "': " + failed.error());
    return;
  }
  Status loaded = (*view)->add_load_finished_handler([reloader] { reloader->on_load_finished(); });
  if (!loaded) {
    log_line("[crash-recovery] add_LoadFinished failed for '" + label + "': " + loaded.error());
  }
}

}  // namespace corvane
