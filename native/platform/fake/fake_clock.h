// FakeClock: a clock that moves only when told to. Tests and corvane-script
// set the monotonic and wall times and the local offset; the fake scheduler
// moves both times forward as virtual time passes. Safe from any thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/clock.h"

namespace corvane {

class FakeClock final : public Clock {
 public:
  // Monday 2026-01-05 09:00:00 UTC: a working day, so scripts that do not set
  // the wall clock still see ordinary office hours.
  static constexpr int64_t kStartWallMs = 1767603600000;

  int64_t monotonic_ms() const override { return monotonic_ms_.load(); }
  int64_t wall_ms() const override { return wall_ms_.load(); }
  int32_t local_offset_minutes(int64_t) const override { return offset_minutes_.load(); }

  // Moves the monotonic and the wall clock forward together; a negative step
  // is ignored, as a steady clock never goes back.
  void advance(int64_t ms);

  void set_monotonic_ms(int64_t ms) { monotonic_ms_.store(ms); }
  // Steps the wall clock (UTC ms) without moving the monotonic one.
  void set_wall_ms(int64_t ms) { wall_ms_.store(ms); }
  void set_local_offset_minutes(int32_t minutes) { offset_minutes_.store(minutes); }

 private:
  std::atomic<int64_t> monotonic_ms_{0};
  std::atomic<int64_t> wall_ms_{kStartWallMs};
  std::atomic<int32_t> offset_minutes_{0};
};

}  // namespace corvane
