// The matches of one project within one decision: the decision adds up what
// the project's tasks found on the page and compares projects by it.
// A working record of one decision; no thread rules.
#pragma once

#include <string>
#include <vector>

#include "attribution/place_match.h"

namespace corvane {

struct MatchGroup {
  std::string project_id;
  float weight = 0.0f;        // per distinct term id the largest hit weight, added up
  float title_weight = 0.0f;  // the same over the title hits only
  std::vector<const PlaceMatch*> members;
};

}  // namespace corvane
