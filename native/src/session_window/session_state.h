// Workstation lock state as the session notices report it. `SESSION_LOCKED` is
// written by whatever delivers the lock and unlock notices (the session watcher
// in the desktop program, the fake platform in corvane-script) and read
// without a lock by the monitor loop, the timer-bar watch and the commands that
// decide the address-capture switch; hence an atomic.
#pragma once

#include <atomic>

namespace corvane {

// True from a lock notice to the next unlock notice; false at start.
extern std::atomic<bool> SESSION_LOCKED;

// Tests only: back to the start-up state (unlocked).
void reset_session_state_for_test();

}  // namespace corvane
