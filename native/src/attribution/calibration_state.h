// The calibration part of the attribution engine: the workspace's entities
// and vocabulary, the thresholds the decision compares matches with, and the
// note that says how they were reached. Built whole by every calibration and
// replaced whole by the engine; read-only in between. Guarded by whoever
// holds the engine (the monitor state's lock).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "attribution/entity.h"
#include "attribution/word_index.h"
#include "classifier/semantic/semantic_index.h"

namespace corvane {

// The shipped thresholds, in force until a calibration derives its own.
inline constexpr float SHIPPED_BOOK = 0.45f;
inline constexpr float SHIPPED_SUGGEST = 0.3f;
inline constexpr float SHIPPED_THETA_W = 0.5f;
inline constexpr float SHIPPED_THETA_T = 0.3f;
inline constexpr float SHIPPED_TITLE_COVERAGE_FLOOR = 0.0f;

struct CalibrationState {
  std::vector<Entity> entities;  // one per task or subtask, in the work context's order
  std::string note = "empty corpus; shipped defaults in force";
  uint64_t positive_count = 0;
  uint64_t hard_count = 0;
  uint64_t background_count = 0;
  float book = SHIPPED_BOOK;
  float suggest = SHIPPED_SUGGEST;
  float theta_w = SHIPPED_THETA_W;
  float theta_t = SHIPPED_THETA_T;
  float title_coverage_floor = SHIPPED_TITLE_COVERAGE_FLOOR;
  bool booking_enabled = true;
  std::unordered_map<std::string, std::string> project_names;  // project id -> name
  std::unordered_set<std::string> common_words;
  std::optional<semantic::SemanticIndex> semantic_index;
  bool ai_layer = true;
  // Every term text and common word, with ids (Term::word) for matching.
  WordIndex words;
};

CalibrationState uncalibrated_state();

// The project's name, or none when the id names no project.
std::optional<std::string_view> project_name_for(const CalibrationState& state, std::string_view project_id);

}  // namespace corvane
