// DecisionEvidence: why the attribution engine decided what it did for one
// place, nested under `evidence` in every diagnostics record. The engine
// fills it at each decision; the recorder writes it, all ten fields, with the
// three optional texts as null when absent. A plain value; no thread rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

struct DecisionEvidence {
  float score = 0.0f;
  float explained_w = 0.0f;
  float explained_t = 0.0f;
  uint64_t matched_token_count = 0;
  std::string channels;
  float margin = 0.0f;
  std::optional<std::string> anchor_site;
  std::optional<std::string> anchor_decline;
  std::optional<std::string> anchor_place_kind;
  std::string reason;  // the decision's reason code, or a note's text

  bool operator==(const DecisionEvidence&) const = default;
};

}  // namespace corvane
