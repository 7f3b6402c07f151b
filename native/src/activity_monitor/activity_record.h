// The records the monitor sends to the front end as JSON: the result of one
// poll (`ActivityRecord`, payload of `activity-classified` and the reply of
// `get_current_activity`) and the pending place hint of greatest weight
// (`PendingSignal`, the reply of `take_attribution_signal`). The writers give
// compact JSON with every field present, in the order the front end's types
// list them. Plain values and pure functions; safe from any thread.
#pragma once

#include <string>

#include "attribution/attribution_outcome.h"

namespace corvane {

struct ActivityRecord {
  std::string category;     // "productive", "idle" or "break"
  std::string timer_state;  // the category, or "overtime" / "off_work" outside the shift
  float confidence = 0.0f;
  std::string source;
  std::string reason;
  std::string window_title;
  std::string app_name;
  // Written field for field after the seven above.
  AttributionOutcome attribution;
};

struct PendingSignal {
  std::string signal_type;
  std::string signal_value;
};

// One JSON object of 22 keys.
std::string write_activity_record(const ActivityRecord& record);
// One JSON object of 2 keys. No hint at all is answered with null by the
// command itself, not through this writer.
std::string write_attribution_signal_reply(const PendingSignal& signal);

}  // namespace corvane
