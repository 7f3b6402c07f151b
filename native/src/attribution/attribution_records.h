// The small records that pass between the steps of the attribution engine:
// what one decision answers (`AttributionDecision`), the proposal that the
// decision, the claimant search and the resemblance nomination all return
// (`Suggestion`), the codes of the decision steps that consult the claimant
// search, and the match fields handed to the activity record. Plain values;
// no thread rules of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "attribution/attribution_outcome.h"

namespace corvane {

inline constexpr size_t MAX_CANDIDATES = 8;

struct Suggestion {
  std::string project_id;
  std::vector<std::string> candidate_ids;  // at most MAX_CANDIDATES, best first
  std::string reason;
  std::optional<std::string> project_label;
  std::optional<std::string> milestone;  // shared by all candidates of a project-level suggestion
  std::optional<std::string> alt_project_id;
  std::optional<std::string> alt_project_label;
  float confidence = 0.0f;
  bool nominated = false;  // true only for a resemblance nomination

  bool operator==(const Suggestion&) const = default;
};

struct BookDecision {
  std::string entity_id;
  std::string entity_title;
  std::string project_id;   // the entity's; may be empty
  std::string entity_kind;  // "task" or "subtask"
  std::string reason;
  float score = 0.0f;

  bool operator==(const BookDecision&) const = default;
};

struct SilentDecision {
  bool operator==(const SilentDecision&) const = default;
};

// book one task, suggest a project, or stay silent.
using AttributionDecision = std::variant<SilentDecision, BookDecision, Suggestion>;

// Where in the decision the claimant search was consulted; stored as text in
// the decision evidence.
enum class AnchorSite {
  nothing_scored,  // no task matched the place at all
  post_veto,       // the semantic veto rejected the best project
  beats_group,     // the best project passed the group test; a claimant may beat it
  fallthrough,     // tasks matched, but neither a booking nor a project suggestion followed
};

inline std::string_view anchor_site_code(AnchorSite site) {
  switch (site) {
    case AnchorSite::nothing_scored:
      return "nothing_scored";
    case AnchorSite::post_veto:
      return "post_veto";
    case AnchorSite::beats_group:
      return "beats_group";
    case AnchorSite::fallthrough:
      return "fallthrough";
  }
  return "";
}

// The fifteen match fields are the attribution half of the activity record,
// one for one; a default value is the empty match.
using MatchFields = AttributionOutcome;

}  // namespace corvane
