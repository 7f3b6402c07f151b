// WebViewHost: the web views of our windows, by window label, as crash
// recovery and credential autofill reach them. Work on a web view is handed
// to the UI thread and not awaited; everything a WebView offers, and every
// handler it calls, runs on the UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace corvane {

// The web view's own switches for filling in saved credentials.
class CredentialSettings {
 public:
  virtual ~CredentialSettings() = default;

  virtual Status set_general_autofill(bool on) = 0;
  virtual Status set_password_autosave(bool on) = 0;
};

// Kinds of a web process failure, as the handlers receive them.
inline constexpr int32_t kBrowserProcessExited = 0;  // the whole engine is gone
inline constexpr int32_t kRenderProcessExited = 1;
inline constexpr int32_t kRenderProcessUnresponsive = 2;

class WebView {
 public:
  // `sender` is the web view that failed (null when the engine does not
  // say); `kind` is none when it cannot be read.
  using FailureHandler = std::function<void(WebView* sender, std::optional<int32_t> kind)>;
  // A page finished loading without an error.
  using LoadHandler = std::function<void()>;

  virtual ~WebView() = default;

  // Adds a handler that lives as long as the web view; it is never removed.
  virtual Status add_process_failed_handler(FailureHandler handler) = 0;
  virtual Status add_load_finished_handler(LoadHandler handler) = 0;

  virtual Status reload() = 0;

  // The credential switches; an error when this web view has none.
  virtual Result<CredentialSettings*> credential_settings() = 0;
};

class WebViewHost {
 public:
  // Given the label's web view, or the error why it is not available by the
  // time the work runs.
  using Work = std::function<void(Result<WebView*> view)>;

  virtual ~WebViewHost() = default;

  // Whether one of our windows with this label (compared byte for byte) has
  // a web view. UI thread.
  virtual bool has_web_view(std::string_view label) const = 0;

  // Hands `work` to the UI thread for the label's web view. The error is the
  // hand-over's; `work` then never runs. UI thread.
  virtual Status with_web_view(const std::string& label, Work work) = 0;
};

}  // namespace corvane
