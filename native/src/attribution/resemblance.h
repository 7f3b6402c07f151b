// Resemblance nomination: when no task matched the page by its words and no
// project claims the place, the project whose work the page resembles most
// (by the semantic index) is proposed, provided it leads clearly, with its
// first 8 tasks to choose from. Marked as nominated so the front end can tell
// it from a claim; never books time. Pure apart from the evidence it writes;
// safe from any thread.
#pragma once

#include <optional>

#include "attribution/attribution_records.h"
#include "attribution/calibration_state.h"
#include "attribution/decision_evidence.h"
#include "attribution/place.h"
#include "attribution/semantic_lookup.h"

namespace corvane {

inline constexpr float MIN_RESEMBLANCE = 0.45f;
inline constexpr float MIN_RESEMBLANCE_LEAD = 0.05f;

// Needs the AI layer on and a semantic index; writes the evidence's `reason`
// only when it nominates.
std::optional<Suggestion> nominate_by_resemblance(const CalibrationState& state, const Place& place,
                                                  DecisionEvidence& evidence,
                                                  const SemanticLookup& lookup);

}  // namespace corvane
