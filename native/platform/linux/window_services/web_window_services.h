// WebWindowServices: what the window services need of our GTK windows: their
// web views by label (crash recovery: a terminated or unresponsive web
// process, a finished page load, reload; no credential switches exist in this
// web view), and their native X11 handles for any thread. The handles are
// kept as the windows' events last found them (the UI thread refreshes the
// label's handle at each of its events), so a worker reads them without
// touching GTK. Web-view work is handed to the UI thread and not awaited.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "lib/window_events.h"
#include "platform/linux/web_windows.h"
#include "platform/web_view_host.h"

namespace corvane {

class WebWindowServices final : public WebViewHost {
 public:
  explicit WebWindowServices(WebWindows& windows) : windows_(windows) {}

  bool has_web_view(std::string_view label) const override;
  Status with_web_view(const std::string& label, Work work) override;

  // Any thread; on the UI thread the window is asked afresh.
  std::optional<uint64_t> native_handle(const std::string& label);

  // UI thread: every event of every window.
  void on_window_event(const std::string& label, WindowEvent event);

  // UI thread: the WebView of a web view of ours, made on first use and kept
  // with it.
  static WebView* web_view_of(WebKitWebView* view);

 private:
  std::optional<uint64_t> refresh(const std::string& label);

  WebWindows& windows_;
  std::mutex mu_;
  std::map<std::string, uint64_t, std::less<>> handles_;
};

}  // namespace corvane
