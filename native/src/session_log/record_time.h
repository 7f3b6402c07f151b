// The local time stamps of diagnostics records and the day file they go to,
// read from the injected Clock so tests and scripts control both. Pure
// functions of the readings; safe from any thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace corvane {

struct RecordStamp {
  std::string t;    // local "%Y-%m-%d %H:%M:%S" and ".mmm"
  int64_t ms = 0;   // milliseconds since 1970 UTC
  std::string day;  // local "%Y-%m-%d", the name of the day file without ".jsonl"
};

RecordStamp record_stamp(int64_t wall_ms, int32_t local_offset_minutes);

RecordStamp record_stamp_now(const Clock& clock);

}  // namespace corvane
