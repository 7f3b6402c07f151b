// The workstation lock as the session notices report it, one per running
// program, owned by its core services. Written by whatever delivers the lock
// and unlock notices (the session watcher in the desktop program, the
// script's requests in corvane-script) and by the monitor loop's self-heal;
// read without a lock by the monitor loop, the timer-bar watch and the
// commands that decide the address-capture switch; hence an atomic.
#pragma once

#include <atomic>

namespace corvane {

class SessionState {
 public:
  SessionState() = default;
  SessionState(const SessionState&) = delete;
  SessionState& operator=(const SessionState&) = delete;

  // True from a lock notice to the next unlock notice; false at start.
  bool locked() const { return locked_.load(); }
  void set_locked(bool locked) { locked_.store(locked); }

 private:
  std::atomic<bool> locked_{false};
};

}  // namespace corvane
