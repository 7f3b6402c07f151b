// FakeWebViewHost: web views by window label, without an engine. Work is
// handed to the UI thread through the scheduler it was given (so a command's
// reply comes before the work, as with the real host); a hand-over can be
// made to fail. A FakeWebView keeps its handlers, counts its reloads and
// lets a test fail its web process or finish a page load. Windows may be
// added and removed from any thread; the web views themselves, like real
// ones, belong to the UI thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/scheduler.h"
#include "platform/web_view_host.h"

namespace corvane {

class FakeCredentialSettings final : public CredentialSettings {
 public:
  Status set_general_autofill(bool on) override;
  Status set_password_autosave(bool on) override;

  bool general_autofill = false;
  bool password_autosave = false;
  std::optional<std::string> general_autofill_error;
  std::optional<std::string> password_autosave_error;
};

class FakeWebView final : public WebView {
 public:
  using ReloadListener = std::function<void()>;

  Status add_process_failed_handler(FailureHandler handler) override;
  Status add_load_finished_handler(LoadHandler handler) override;
  Status reload() override;
  Result<CredentialSettings*> credential_settings() override;

  // Runs every failure handler, with this view as the sender unless told
  // otherwise.
  void fail(std::optional<int32_t> kind, bool with_sender = true);
  // Runs every load handler.
  void finish_load();

  std::size_t failure_handlers() const { return failure_handlers_.size(); }
  int reloads() const { return reloads_; }

  // Failure texts for the next calls; none lets them succeed.
  std::optional<std::string> add_handler_error;
  std::optional<std::string> reload_error;
  // Without it the view has no credential switches ("not supported").
  std::optional<FakeCredentialSettings> credentials;
  ReloadListener on_reload;

 private:
  std::vector<FailureHandler> failure_handlers_;
  std::vector<LoadHandler> load_handlers_;
  int reloads_ = 0;
};

class FakeWebViewHost final : public WebViewHost {
 public:
  explicit FakeWebViewHost(Scheduler& scheduler) : scheduler_(scheduler) {}

  bool has_web_view(std::string_view label) const override;
  Status with_web_view(const std::string& label, Work work) override;

  // A new web view under `label`, replacing any before it.
  FakeWebView& add(const std::string& label);
  void remove(const std::string& label);
  // The label's web view; null when there is none.
  FakeWebView* view(const std::string& label);
  std::vector<std::string> labels() const;

  // The error of every hand-over while set.
  void set_hand_over_error(std::optional<std::string> error);

 private:
  Scheduler& scheduler_;
  mutable std::mutex mu_;
  std::map<std::string, std::shared_ptr<FakeWebView>, std::less<>> views_;
  std::optional<std::string> hand_over_error_;
};

}  // namespace corvane
