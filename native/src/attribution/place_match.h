// Place matching: every task of the calibrated workspace scored against one
// decomposed place, on the title channel (the window title's own words) and
// the side channel (host, section, program, address-like title words), with
// the boosts for a place the task's project declared or the user confirmed,
// and for tasks whose dates are around today. The result is one `PlaceMatch`
// per task that matched well enough, in the order of the task list. Sums
// over maps are taken in ascending key order, so two runs on the same input
// give the same floats. Pure; safe from any thread (the state is only read).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "attribution/calendar_date.h"
#include "attribution/date_class.h"
#include "attribution/entity.h"
#include "attribution/place.h"
#include "work_context/work_context.h"

namespace corvane {

struct CalibrationState;

struct TermHit {
  const Term* term = nullptr;
  // The position of the matched token: in `title_tokens`, or the length of
  // `title_tokens` plus the position in `side_tokens`.
  uint64_t term_id = 0;
  float weight = 0.0f;  // term weight x specificity, x 0.6 off the title
  bool on_title = false;
};

struct PlaceMatch {
  std::vector<TermHit> hits;             // in term order
  std::vector<uint64_t> title_term_ids;  // content tokens this entity explained, in hit order
  const Entity* entity = nullptr;
  uint64_t title_token_count = 0;  // content tokens of the place
  float raw_score = 0.0f;          // both channels, with the place boosts; 0..1
  float score = 0.0f;              // the title channel; 0..1
  float matched_weight = 0.0f;
  float place_weight = 0.0f;  // the workspace-wide weight of the place
  float explained_w = 0.0f;   // share of the content tokens explained
  float explained_t = 0.0f;   // share of the entity's term weight found on the title
  float anchor_strength = 0.0f;
  bool bookable = false;
  DateClass date_class = DateClass::open;
};

// Matches refer into `state` (entities and their terms): they live no
// longer than it.
std::vector<PlaceMatch> match_place(const CalibrationState& state, const Place& place,
                                    CalendarDate today,
                                    std::span<const AttributionSignal> confirmed_signals);

}  // namespace corvane
