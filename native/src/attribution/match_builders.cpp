#include "attribution/match_builders.h"

namespace corvane {

MatchFields empty_match() { return MatchFields{}; }

MatchFields booked_match(const std::string& entity_id, const std::string& label,
                         const std::string& project_id, const std::string& kind, float score,
                         const std::string& reason) {
  MatchFields m;
  m.match_level = kind;
  m.match_source = "match";
  m.match_reason = reason;
  m.match_confidence = score;
  m.matched_entity_id = entity_id;
  m.matched_entity_label = label;
  m.matched_project_id = project_id;
  return m;
}

MatchFields latched_match(const Latch& latch) {
  MatchFields m;
  m.match_level = latch.kind;
  m.match_source = "latch";
  m.match_reason = "carried from last match (" + latch.kind + ": " + latch.entity_label + ")";
  m.match_confidence = LATCH_CONFIDENCE;
  m.matched_entity_id = latch.entity_id;
  m.matched_entity_label = latch.entity_label;
  m.matched_project_id = latch.project_id;
  return m;
}

MatchFields suggested_match(const Suggestion& suggestion) {
  MatchFields m;
  m.match_source = "suggest";
  m.match_reason = suggestion.reason;
  m.match_confidence = suggestion.confidence;
  m.suggested_project_id = suggestion.project_id;
  m.suggest_candidate_ids = suggestion.candidate_ids;
  m.suggested_alt_project_id = suggestion.alt_project_id;
  m.suggested_alt_project_label = suggestion.alt_project_label;
  m.suggested_project_label =
      suggestion.alt_project_id
          ? suggestion.project_label
          : (suggestion.milestone ? suggestion.milestone : suggestion.project_label);
  return m;
}

}  // namespace corvane
