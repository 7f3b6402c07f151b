// The claimant search: which project claims the current place by a host or
// program it declared, or that the user confirmed for one of its tasks. With
// exactly one claimant it proposes that project with up to 8 of its tasks,
// best fitting first; with none or several it proposes nothing and says why
// in the decision evidence. Its proposal never books time (confidence 0.3).
// Pure apart from the evidence it writes; safe from any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "attribution/attribution_records.h"
#include "attribution/calendar_date.h"
#include "attribution/calibration_state.h"
#include "attribution/decision_evidence.h"
#include "work_context/work_context.h"

namespace corvane {

// Learned claims need at least this many confirmations.
inline constexpr uint32_t MIN_CLAIM_CONFIRMATIONS = 2;
// Claims and nominations are proposals, never bookings.
inline constexpr float PROPOSAL_CONFIDENCE = 0.3f;

// Writes `anchor_site` always, and `anchor_place_kind` and `anchor_decline`
// when it has them. `page_tokens` and `today` only order the claimant's tasks.
std::optional<Suggestion> find_claimants(const CalibrationState& state, std::string_view host,
                                         std::string_view program,
                                         std::span<const AttributionSignal> signals,
                                         std::span<const std::string> page_tokens,
                                         CalendarDate today, AnchorSite site,
                                         DecisionEvidence& evidence);

}  // namespace corvane
