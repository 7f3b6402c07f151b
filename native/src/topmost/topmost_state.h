// Process-wide state of keeping the timer bar on top. `MAIN_WINDOW_HANDLE`
// holds the native handle of the window `main` (0 when unknown): written on
// the UI thread (remembered when looked up, cleared when the window is
// destroyed) and read by the watch task on a worker, so every access is atomic.
#pragma once

#include <atomic>
#include <cstdint>

namespace corvane {

extern std::atomic<uint64_t> MAIN_WINDOW_HANDLE;

// Tests only: back to the start-up state (handle unknown).
void reset_topmost_state_for_test();

}  // namespace corvane
