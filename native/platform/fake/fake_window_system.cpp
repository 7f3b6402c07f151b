#include "platform/fake/fake_window_system.h"

#include <algorithm>
#include <utility>

namespace corvane {

WindowState FakeWindowSystem::window_state(uint64_t handle) const {
  std::lock_guard<std::mutex> guard(mu_);
  for (const FakeWindow& w : stack_) {
    if (w.handle == handle) return w.state;
  }
  return WindowState{};
}

std::size_t FakeWindowSystem::windows_above(uint64_t handle, std::span<uint64_t> out) const {
  std::lock_guard<std::mutex> guard(mu_);
  auto it = std::find_if(stack_.begin(), stack_.end(),
                         [handle](const FakeWindow& w) { return w.handle == handle; });
  if (it == stack_.end()) return 0;
  std::size_t n = 0;
  for (++it; it != stack_.end() && n < out.size(); ++it) out[n++] = it->handle;
  return n;
}

std::optional<uint64_t> FakeWindowSystem::foreground_window() const {
  std::lock_guard<std::mutex> guard(mu_);
  return foreground_;
}

std::optional<std::string> FakeWindowSystem::program_path(uint32_t pid) const {
  std::lock_guard<std::mutex> guard(mu_);
  auto it = programs_.find(pid);
  if (it == programs_.end()) return std::nullopt;
  return it->second;
}

void FakeWindowSystem::pin_above(uint64_t handle) {
  PinListener listener;
  {
    std::lock_guard<std::mutex> guard(mu_);
    pins_.push_back(handle);
    listener = listener_;
    auto it = std::find_if(stack_.begin(), stack_.end(),
                           [handle](const FakeWindow& w) { return w.handle == handle; });
    if (it != stack_.end()) {
      FakeWindow pinned = *it;
      pinned.state.above = true;
      stack_.erase(it);
      stack_.push_back(pinned);
    }
  }
  if (listener) listener(handle);
}

void FakeWindowSystem::set_stack(std::vector<FakeWindow> bottom_to_top) {
  std::lock_guard<std::mutex> guard(mu_);
  stack_ = std::move(bottom_to_top);
}

std::vector<FakeWindow> FakeWindowSystem::stack() const {
  std::lock_guard<std::mutex> guard(mu_);
  return stack_;
}

bool FakeWindowSystem::update(uint64_t handle, const std::function<void(WindowState&)>& change) {
  std::lock_guard<std::mutex> guard(mu_);
  for (FakeWindow& w : stack_) {
    if (w.handle != handle) continue;
    change(w.state);
    return true;
  }
  return false;
}

void FakeWindowSystem::set_foreground_window(std::optional<uint64_t> handle) {
  std::lock_guard<std::mutex> guard(mu_);
  foreground_ = handle;
}

void FakeWindowSystem::set_program_path(uint32_t pid, std::optional<std::string> path) {
  std::lock_guard<std::mutex> guard(mu_);
  if (!path) {
    programs_.erase(pid);
    return;
  }
  programs_[pid] = std::move(*path);
}

void FakeWindowSystem::set_pin_listener(PinListener listener) {
  std::lock_guard<std::mutex> guard(mu_);
  listener_ = std::move(listener);
}

std::vector<uint64_t> FakeWindowSystem::pins() const {
  std::lock_guard<std::mutex> guard(mu_);
  return pins_;
}

}  // namespace corvane
