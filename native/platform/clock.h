// Clock: the time sources of the native core. Injected everywhere so that
// corvane-script and the tests can run minutes of monitoring in virtual time.
// Implementations are safe to call from any thread.
#pragma once

#include <cstdint>

namespace corvane {

class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds on a steady clock with an arbitrary origin; never goes back.
  virtual int64_t monotonic_ms() const = 0;

  // Wall-clock time, milliseconds since 1970-01-01T00:00:00Z. May jump.
  virtual int64_t wall_ms() const = 0;

  // Offset of the machine's local time from UTC at `wall_ms`, in minutes,
  // positive east of UTC.
  virtual int32_t local_offset_minutes(int64_t wall_ms) const = 0;
};

}  // namespace corvane
