// FakeWindowSystem: a desktop of windows given as a stacking order (bottom to
// top) with each window's state, a foreground window and the program paths
// of processes. Pinning a window sets its always-on-top state and moves it to
// the top of the stack, and is noted (and handed to a listener when one is
// set, which is how corvane-script prints it). Safe from any thread; the
// listener is called with no lock held.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace corvane {

struct FakeWindow {
  uint64_t handle = 0;
  WindowState state;

  bool operator==(const FakeWindow&) const = default;
};

class FakeWindowSystem final : public WindowSystem {
 public:
  using PinListener = std::function<void(uint64_t handle)>;

  WindowState window_state(uint64_t handle) const override;
  std::size_t windows_above(uint64_t handle, std::span<uint64_t> out) const override;
  std::optional<uint64_t> foreground_window() const override;
  std::optional<std::string> program_path(uint32_t pid) const override;
  void pin_above(uint64_t handle) override;

  // Replaces every window; the first is the bottom of the stack.
  void set_stack(std::vector<FakeWindow> bottom_to_top);
  std::vector<FakeWindow> stack() const;
  // Changes one window's state in place; false when there is no such window.
  bool update(uint64_t handle, const std::function<void(WindowState&)>& change);
  void set_foreground_window(std::optional<uint64_t> handle);
  // None forgets the process's path.
  void set_program_path(uint32_t pid, std::optional<std::string> path);
  void set_pin_listener(PinListener listener);

  // Every pin_above call, in order.
  std::vector<uint64_t> pins() const;

 private:
  mutable std::mutex mu_;
  std::vector<FakeWindow> stack_;
  std::optional<uint64_t> foreground_;
  std::map<uint32_t, std::string> programs_;
  std::vector<uint64_t> pins_;
  PinListener listener_;
};

}  // namespace corvane
