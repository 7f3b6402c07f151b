// The state of keeping the timer bar on top, one per running program, owned
// by its core services and reached by the window services through their
// WindowPlatform. `main_window_handle` holds the native handle of the window
// `main` (0 when unknown): written on the UI thread (remembered when looked
// up, cleared when the window is destroyed) and read by the watch task on a
// worker. `desired` is the front end's wish, read by every pin without a lock.
// The last accepted epoch and sequence number sit behind the gate's mutex,
// which also covers the writes of the wish; every access to the two atomics
// is one atomic step.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "topmost/occluder_sightings.h"

namespace corvane {

// What an accepted wish asks of the window.
enum class TopmostFollowUp {
  kNothing,      // a stale or repeated call, or the wish is off
  kPin,          // a new wish (or a new page load): pin the bar
  kRepinIfLost,  // the wish stands: pin again only if the bar lost its place
};

class TopmostState {
 public:
  // The gate of assert_topmost: a call is taken when its epoch differs from
  // the last taken one, or the epoch is the same and `seq` is greater. A taken
  // call records its epoch, sequence number and wish. Safe from any thread.
  TopmostFollowUp accept_wish(uint32_t epoch, uint64_t seq, bool desired);

  std::atomic<uint64_t> main_window_handle{0};
  // The wish of the last accepted assert_topmost; off at start.
  std::atomic<bool> desired{false};
  // The windows the watch has found covering the bar.
  OccluderSightings occluders;

 private:
  std::mutex gate_mu_;
  uint32_t last_epoch_ = 0;
  uint64_t last_seq_ = 0;
};

}  // namespace corvane
