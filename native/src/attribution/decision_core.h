// The decision core: for one foreground place, book the moment to one task,
// suggest a project (with candidate tasks) for the user to confirm, or stay
// silent, and fill the decision evidence that explains the outcome. It tries
// in turn a clear single task, a clear project among the matched tasks
// (unless the semantic veto rejects it or a project that claims the place
// beats it), a project that claims the place, and a project the page
// resembles. Keeps no state between calls; reads the calibration only. Safe
// from any thread as long as the calibration is not written meanwhile.
#pragma once

#include <span>
#include <string_view>

#include "attribution/attribution_records.h"
#include "attribution/calendar_date.h"
#include "attribution/calibration_state.h"
#include "attribution/decision_evidence.h"
#include "attribution/semantic_lookup.h"
#include "work_context/work_context.h"

namespace corvane {

// `evidence` comes in empty and goes out explaining the outcome.
AttributionDecision decide_attribution(const CalibrationState& state, std::string_view title,
                                       std::string_view host, std::string_view section,
                                       std::string_view exe, CalendarDate today,
                                       std::span<const AttributionSignal> signals,
                                       DecisionEvidence& evidence, const SemanticLookup& lookup);

}  // namespace corvane
