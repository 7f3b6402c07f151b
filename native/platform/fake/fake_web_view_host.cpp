#include "platform/fake/fake_web_view_host.h"

#include <utility>

namespace corvane {

Status FakeCredentialSettings::set_general_autofill(bool on) {
  if (general_autofill_error) return make_error(*general_autofill_error);
  general_autofill = on;
  return {};
}

Status FakeCredentialSettings::set_password_autosave(bool on) {
  if (password_autosave_error) return make_error(*password_autosave_error);
  password_autosave = on;
  return {};
}

Status FakeWebView::add_process_failed_handler(FailureHandler handler) {
  if (add_handler_error) return make_error(*add_handler_error);
  failure_handlers_.push_back(std::move(handler));
  return {};
}

Status FakeWebView::add_load_finished_handler(LoadHandler handler) {
  if (add_handler_error) return make_error(*add_handler_error);
  load_handlers_.push_back(std::move(handler));
  return {};
}

Status FakeWebView::reload() {
  if (reload_error) return make_error(*reload_error);
  ++reloads_;
  if (on_reload) on_reload();
  return {};
}

Result<CredentialSettings*> FakeWebView::credential_settings() {
  if (!credentials) return make_error("not supported");
  return static_cast<CredentialSettings*>(&*credentials);
}

void FakeWebView::fail(std::optional<int32_t> kind, bool with_sender) {
  // A handler may add handlers; run the ones present now.
  const std::vector<FailureHandler> handlers = failure_handlers_;
  for (const FailureHandler& h : handlers) h(with_sender ? this : nullptr, kind);
}

void FakeWebView::finish_load() {
  const std::vector<LoadHandler> handlers = load_handlers_;
  for (const LoadHandler& h : handlers) h();
}

bool FakeWebViewHost::has_web_view(std::string_view label) const {
  std::lock_guard<std::mutex> guard(mu_);
  return views_.find(label) != views_.end();
}

Status FakeWebViewHost::with_web_view(const std::string& label, Work work) {
  {
    std::lock_guard<std::mutex> guard(mu_);
    if (hand_over_error_) return make_error(*hand_over_error_);
  }
  scheduler_.post_ui([this, label, work = std::move(work)] {
    std::shared_ptr<FakeWebView> view;
    {
      std::lock_guard<std::mutex> guard(mu_);
      auto it = views_.find(label);
      if (it != views_.end()) view = it->second;
    }
    if (!view) {
      work(make_error("the web view of '" + label + "' is gone"));
      return;
    }
    work(static_cast<WebView*>(view.get()));
  });
  return {};
}

FakeWebView& FakeWebViewHost::add(const std::string& label) {
  std::lock_guard<std::mutex> guard(mu_);
  auto view = std::make_shared<FakeWebView>();
  FakeWebView& ref = *view;
  views_[label] = std::move(view);
  return ref;
}

void FakeWebViewHost::remove(const std::string& label) {
  std::lock_guard<std::mutex> guard(mu_);
  views_.erase(label);
}

FakeWebView* FakeWebViewHost::view(const std::string& label) {
  std::lock_guard<std::mutex> guard(mu_);
  auto it = views_.find(label);
  return it == views_.end() ? nullptr : it->second.get();
}

std::vector<std::string> FakeWebViewHost::labels() const {
  std::lock_guard<std::mutex> guard(mu_);
  std::vector<std::string> out;
  for (const auto& [label, view] : views_) out.push_back(label);
  return out;
}

void FakeWebViewHost::set_hand_over_error(std::optional<std::string> error) {
  std::lock_guard<std::mutex> guard(mu_);
  hand_over_error_ = std::move(error);
}

}  // namespace corvane
