// The compact JSON text of a diagnostics Record and of its DecisionEvidence,
// fields in their declaration order, absent texts as null, floats in their
// shortest form. The day files hold these texts one per line. Pure; safe from
// any thread.
#pragma once

#include <string>

#include "attribution/decision_evidence.h"
#include "common/json_write.h"
#include "session_log/session_record.h"

namespace corvane {

void write_decision_evidence(JsonWriter& out, const DecisionEvidence& evidence);

// One line of a day file, without its line feed.
std::string session_record_json(const Record& record);

}  // namespace corvane
