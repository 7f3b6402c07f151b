// What attribution says about the current moment: the match (or suggestion),
// the pin challenger and whether the engine is still deliberating. It is the
// attribution half of every activity record the front end receives. A plain
// value; a default-constructed one is the empty outcome ("none", "none", no
// reason, 0.0, nothing absent filled in, not deliberating). No thread rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct AttributionOutcome {
  std::string match_level = "none";
  std::string match_source = "none";  // "suggest" marks a suggestion: no time is credited
  std::string match_reason;
  std::vector<std::string> suggest_candidate_ids;
  std::optional<std::string> matched_entity_id;
  std::optional<std::string> matched_entity_label;
  std::optional<std::string> matched_project_id;
  std::optional<std::string> suggested_project_id;
  std::optional<std::string> suggested_project_label;
  std::optional<std::string> suggested_alt_project_id;
  std::optional<std::string> suggested_alt_project_label;
  std::optional<std::string> pin_challenge_id;
  std::optional<std::string> pin_challenge_label;
  float match_confidence = 0.0f;
  bool attribution_deliberating = false;

  bool operator==(const AttributionOutcome&) const = default;
};

// The outcome when attribution has nothing to say (off, or not a working state).
inline AttributionOutcome empty_attribution_outcome() { return AttributionOutcome{}; }

}  // namespace corvane
