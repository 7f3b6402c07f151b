// SystemResumedPayload: the gap that a sleep left, as the `system-resumed`
// event tells the front end. Plain value and a pure writer; safe from any
// thread.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

struct SystemResumedPayload {
  int64_t gap_start_ms = 0;  // since 1970, UTC: when the next check was due
  int64_t gap_end_ms = 0;    // the check that found the gap
  uint64_t gap_seconds = 0;  // (end - start) / 1000, rounded down
  std::string gap_state;     // "break" inside today's shift, "off_work" otherwise

  bool operator==(const SystemResumedPayload&) const = default;
};

// One compact JSON object, keys in the order of the fields.
std::string write_system_resumed_payload(const SystemResumedPayload& payload);

}  // namespace corvane
