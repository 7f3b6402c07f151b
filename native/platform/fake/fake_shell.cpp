#include "platform/fake/fake_shell.h"

#include <utility>

namespace corvane {

void FakeShell::emit(const std::string& name, const std::string& payload_json,
                     const std::optional<std::string>& target) {
  EmittedEvent event{name, payload_json, target};
  EmitListener listener;
  {
    std::lock_guard<std::mutex> guard(mu_);
    emitted_.push_back(event);
    listener = listener_;
  }
  if (listener) listener(event);
}

void FakeShell::request_final_flush(std::function<void()> flushed) {
  {
    std::lock_guard<std::mutex> guard(mu_);
    flushed_ = std::move(flushed);
  }
  emit(std::string(kFinalFlushEvent), "null", "main");
}

bool FakeShell::answer_final_flush() {
  std::function<void()> flushed;
  {
    std::lock_guard<std::mutex> guard(mu_);
    flushed.swap(flushed_);
  }
  if (!flushed) return false;
  flushed();
  return true;
}

Result<std::filesystem::path> FakeShell::app_data_dir() const {
  std::lock_guard<std::mutex> guard(mu_);
  if (!app_data_dir_) return make_error("no application data folder");
  return *app_data_dir_;
}

Result<std::filesystem::path> FakeShell::resource_dir() const {
  std::lock_guard<std::mutex> guard(mu_);
  if (!resource_dir_) return make_error("no resource folder");
  return *resource_dir_;
}

std::optional<uint64_t> FakeShell::native_window_handle(const std::string& label) const {
  std::lock_guard<std::mutex> guard(mu_);
  const auto it = window_handles_.find(label);
  if (it == window_handles_.end()) return std::nullopt;
  return it->second;
}

void FakeShell::set_native_window_handle(const std::string& label, std::optional<uint64_t> handle) {
  std::lock_guard<std::mutex> guard(mu_);
  if (!handle) {
    window_handles_.erase(label);
    return;
  }
  window_handles_[label] = *handle;
}

void FakeShell::set_app_data_dir(std::filesystem::path dir) {
  std::lock_guard<std::mutex> guard(mu_);
  app_data_dir_ = std::move(dir);
}

void FakeShell::set_resource_dir(std::filesystem::path dir) {
  std::lock_guard<std::mutex> guard(mu_);
  resource_dir_ = std::move(dir);
}

void FakeShell::set_emit_listener(EmitListener listener) {
  std::lock_guard<std::mutex> guard(mu_);
  listener_ = std::move(listener);
}

std::vector<EmittedEvent> FakeShell::emitted() const {
  std::lock_guard<std::mutex> guard(mu_);
  return emitted_;
}

}  // namespace corvane
