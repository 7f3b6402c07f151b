#include "attribution/resemblance.h"

#include <cstdio>
#include <string>

#include "attribution/claimants.h"
#include "attribution/semantic_query.h"

namespace corvane {
namespace {

std::string three_decimals(float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
  return text;
}

}  // namespace

std::optional<Suggestion> nominate_by_resemblance(const CalibrationState& state, const Place& place,
                                                  DecisionEvidence& evidence,
                                                  const SemanticLookup& lookup) {
  if (!state.ai_layer || !state.semantic_index || !lookup.rank) return std::nullopt;
  const std::vector<semantic::Resemblance> ranked =
      lookup.rank(*state.semantic_index, semantic_query_text(place));
  if (ranked.size() < 2) return std::nullopt;
  const float s1 = ranked[0].similarity;
  const float lead = s1 - ranked[1].similarity;
  // Written as negations so that a NaN similarity nominates nothing.
  if (!(s1 >= MIN_RESEMBLANCE) || !(lead >= MIN_RESEMBLANCE_LEAD)) return std::nullopt;

  const std::string& project_id = ranked[0].key;
  Suggestion s;
  for (const Entity& e : state.entities) {
    if (s.candidate_ids.size() >= MAX_CANDIDATES) break;
    if (e.project_id == project_id) s.candidate_ids.push_back(e.id);
  }
  if (s.candidate_ids.empty()) return std::nullopt;

  evidence.reason = "nominated by resemblance (cos " + three_decimals(s1) + ", margin " +
                    three_decimals(lead) + ")";
  s.project_id = project_id;
  s.reason = "this page resembles the work in this project, though no task named it";
  if (const auto name = project_name_for(state, project_id)) s.project_label = std::string(*name);
  s.confidence = PROPOSAL_CONFIDENCE;
  s.nominated = true;
  return s;
}

}  // namespace corvane
