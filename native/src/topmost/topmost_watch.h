// The timer-bar watch: every 3 s it checks whether the bar lost its
// always-on-top place or is covered by another program's window, and pins it
// again, giving way to a window that keeps covering it (see
// occluder_sightings.h). It does nothing while the wish is off or the
// workstation is locked, and leaves a full-screen program in front alone.
// One check runs on a worker of the runtime; the pins it asks for run on the
// UI thread. No lock is held while it logs or requests a pin.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/repeating_check.h"

#include "platform/window_system.h"
#include "topmost/window_platform.h"

namespace corvane {

inline constexpr int64_t kTopmostWatchIntervalMs = 3000;
// The windows above the bar that one check looks at, at most.
inline constexpr std::size_t kMaxStackWalk = 64;

// One check.
void topmost_watch(const WindowPlatform& p);

// Runs a check 3 s after the start and then 3 s after the end of each check,
// as long as the scheduler runs and the watch is not stopped.
std::shared_ptr<RepeatingCheck> topmost_watch_task(const WindowPlatform& p);

// The file name of the program running as `pid`, for the log; "<unknown>"
// when it cannot be read.
std::string process_base_name(const WindowSystem& windows, uint32_t pid);

}  // namespace corvane
