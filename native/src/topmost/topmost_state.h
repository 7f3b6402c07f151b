// Process-wide state of keeping the timer bar on top. `MAIN_WINDOW_HANDLE`
// holds the native handle of the window `main` (0 when unknown): written on
// the UI thread (remembered when looked up, cleared when the window is
// destroyed) and read by the watch task on a worker. `TOPMOST_DESIRED` is the
// front end's wish, read by every pin without a lock. The last accepted epoch
// and sequence number sit behind the gate's mutex, which also covers the
// writes of the wish; every access to the two atomics is one atomic step.
#pragma once

#include <atomic>
#include <cstdint>

#include "topmost/occluder_sightings.h"

namespace corvane {

// The bar-keeping state of one running program, owned by its core services
// and reached by the window services through their WindowPlatform.
struct TopmostState {
  // The windows the watch has found covering the bar.
  OccluderSightings occluders;
};

extern std::atomic<uint64_t> MAIN_WINDOW_HANDLE;

// The wish of the last accepted assert_topmost; off at start.
extern std::atomic<bool> TOPMOST_DESIRED;

// What an accepted wish asks of the window.
enum class TopmostFollowUp {
  kNothing,      // a stale or repeated call, or the wish is off
  kPin,          // a new wish (or a new page load): pin the bar
  kRepinIfLost,  // the wish stands: pin again only if the bar lost its place
};

// The gate of assert_topmost: a call is taken when its epoch differs from the
// last taken one, or the epoch is the same and `seq` is greater. A taken call
// records its epoch, sequence number and wish. Safe from any thread.
TopmostFollowUp accept_topmost_wish(uint32_t epoch, uint64_t seq, bool desired);

// Tests only: back to the start-up state (handle unknown, no wish, epoch and
// sequence number 0).
void reset_topmost_state_for_test();

}  // namespace corvane
