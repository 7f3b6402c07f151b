// The match fields of the activity record for what the per-poll pipeline
// decided: nothing, a booking, the latch carried over, or a suggestion. The
// pinned and in-app variants are built where the in-app surface decides.
// Pure; safe from any thread.
#pragma once

#include <string>

#include "attribution/attribution_records.h"
#include "attribution/engine_parts.h"

namespace corvane {

// What a carried latch claims about itself.
inline constexpr float LATCH_CONFIDENCE = 0.55f;

MatchFields empty_match();

MatchFields booked_match(const std::string& entity_id, const std::string& label,
                         const std::string& project_id, const std::string& kind, float score,
                         const std::string& reason);

MatchFields latched_match(const Latch& latch);

// Names the milestone when the suggestion has one and no second project;
// with a second project, the suggested project's own name.
MatchFields suggested_match(const Suggestion& suggestion);

}  // namespace corvane
