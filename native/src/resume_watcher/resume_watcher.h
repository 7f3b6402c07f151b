// The resume watcher: the runtime does not run while the computer sleeps, so
// the watcher finds such gaps afterwards. It checks the wall clock every
// 10 s; when two checks lie 31 s or more apart it writes the "[RESUME]" line,
// emits `system-resumed` with the gap (its state "break" inside today's shift,
// else "off_work") and pins the timer bar again. At every check it also puts
// the bar back on top if it lost its place. A clock set back reports nothing.
//
// Thread rules: each check runs as one task on the runtime; the monitor
// state's lock is taken for reading only to read the shift, and no lock is
// held while it logs, emits or requests a pin.
#pragma once

#include <cstdint>
#include <memory>

#include "activity_monitor/monitor_state.h"
#include "common/repeating_check.h"
#include "topmost/window_platform.h"

namespace corvane {

inline constexpr int64_t kResumeCheckMs = 10'000;
// Checks this many seconds apart mean that the runtime did not run between them.
inline constexpr int64_t kResumeGapSecs = 31;

class ResumeWatcher {
 public:
  // The first check compares with the wall clock at construction.
  ResumeWatcher(const WindowPlatform& p, MonitorHandle state);

  // One check.
  void check();

 private:
  WindowPlatform p_;
  MonitorHandle state_;
  int64_t last_wall_ms_;
};

// Starts the watcher on the runtime: a check 10 s after the start and then
// 10 s after the end of each check, as long as the scheduler runs and the
// watcher is not stopped.
std::shared_ptr<RepeatingCheck> resume_watcher(const WindowPlatform& p, MonitorHandle state);

}  // namespace corvane
