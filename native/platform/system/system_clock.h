// SystemClock: the machine's clocks (steady clock, wall clock, local offset
// from the C library's time-zone rules). Stateless; safe from any thread.
#pragma once

#include "platform/clock.h"

namespace corvane {

class SystemClock final : public Clock {
 public:
  int64_t monotonic_ms() const override;
  int64_t wall_ms() const override;
  int32_t local_offset_minutes(int64_t wall_ms) const override;
};

}  // namespace corvane
