// The orderings that attribution applies to its lists before it walks them,
// cuts them or adds them up. The order decides which task is offered first
// and which places a reply shows, so every tie-break is fixed here. Stable
// where ties must keep the caller's order; a NaN score never compares before
// or after another and every sort completes (NaN entries go last). Pure; safe
// from any thread.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "attribution/calendar_date.h"
#include "attribution/entity.h"
#include "attribution/match_group.h"
#include "attribution/place_match.h"
#include "attribution/seen_place.h"
#include "work_context/work_context.h"

namespace corvane {

// More minutes first, then the value in byte order.
void seen_place_order(std::vector<SeenPlace>& places);

// More confirmations first; equal counts keep the work context's order.
void signal_confirmation_order(std::vector<const AttributionSignal*>& signals);

// The claimant's tasks: more place tokens matched by their own words first,
// then in-progress tasks, then by date class rank; full ties keep task order.
void candidate_task_order(std::vector<const Entity*>& tasks, std::span<const std::string> place_tokens,
                          CalendarDate today);

// Heavier groups first; equal weights keep their order.
void project_group_order(std::vector<MatchGroup>& groups);

// By the larger of score and raw score (a NaN one gives way to the other),
// higher first.
void group_member_order(std::vector<const PlaceMatch*>& members);

// Ascending; equal values keep their order.
void calibration_sample_order(std::vector<float>& sample);

}  // namespace corvane
