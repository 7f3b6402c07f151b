#include "resume_watcher/system_resumed_payload.h"

#include "common/json_write.h"

namespace corvane {

std::string write_system_resumed_payload(const SystemResumedPayload& payload) {
  JsonWriter w;
  w.begin_object()
      .key("gap_start_ms")
      .i64(payload.gap_start_ms)
      .key("gap_end_ms")
      .i64(payload.gap_end_ms)
      .key("gap_seconds")
      .u64(payload.gap_seconds)
      .key("gap_state")
      .string(payload.gap_state)
      .end_object();
  return w.take();
}

}  // namespace corvane
