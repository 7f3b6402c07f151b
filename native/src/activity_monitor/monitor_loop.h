// The monitor loop: once every poll interval it reads input idleness and the
// workstation lock, applies the break, lock and inactivity rules, reads and
// (when it changed) classifies the foreground window, lets attribution place
// the moment, turns the label into a timer state by the shift hours, records
// the poll for diagnostics and emits `activity-classified`.
//
// Thread rules: each poll runs as one task on the scheduler and takes the
// monitor state's lock anew for each of its steps; the diagnostics record,
// the emit and the wait for the next poll happen with no lock held. A loop
// ends at the first poll that finds monitoring off or a newer loop started.
#pragma once

#include <cstdint>

#include "activity_monitor/monitor_platform.h"
#include "activity_monitor/monitor_state.h"

namespace corvane {

// The break threshold is never below the idle threshold.
inline constexpr uint64_t DEFAULT_IDLE_THRESHOLD_SECS = 120;
inline constexpr uint64_t DEFAULT_BREAK_THRESHOLD_SECS = 600;
// A lock flag with input this recent and a reachable desktop is stale.
inline constexpr uint64_t STALE_LOCK_MAX_IDLE_SECS = 5;

// Starts the loop of `generation` (the state's `loop_generation` when the
// start command set `running`); its first poll runs at once on the scheduler.
void spawn_monitor_loop(const MonitorPlatform& platform, MonitorHandle state, uint64_t generation);

}  // namespace corvane
