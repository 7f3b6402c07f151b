// The workspace vocabulary: the tasks and projects of a work context turned
// into one `Entity` per task with weighted terms, a specificity for every
// word (how strongly it points at one project), the least specific words,
// the project names and the semantic index of the projects' task titles.
// The first half of every calibration. Pure apart from the index builder it
// is given; safe from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "attribution/calendar_date.h"
#include "attribution/entity.h"
#include "attribution/word_index.h"
#include "classifier/semantic/semantic_index.h"
#include "work_context/work_context.h"

namespace corvane {

inline constexpr size_t MAX_DESCRIPTION_WORDS = 30;
inline constexpr size_t MAX_EXTRA_WORDS = 30;
// Words of at most this specificity are the workspace's common words
// (0.15 with a margin for float error).
inline constexpr float COMMON_WORD_SPECIFICITY = 0.150001f;

// Builds the index from the project groups (key: project id, texts: the
// titles of its tasks); none when it cannot be built.
using SemanticIndexBuilder =
    std::function<std::optional<semantic::SemanticIndex>(std::span<const semantic::SemanticEntry>)>;

// The builder over the embeddings loaded at start-up.
std::optional<semantic::SemanticIndex> build_index_from_loaded_embeddings(
    std::span<const semantic::SemanticEntry> groups);

struct Vocabulary {
  std::vector<Entity> entities;
  std::unordered_map<std::string, std::string> project_names;
  std::unordered_set<std::string> common_words;
  std::optional<semantic::SemanticIndex> semantic_index;  // only with the AI layer on
  WordIndex words;
};

// `build_index` runs only when `ai_layer` is on.
Vocabulary build_vocabulary(std::span<const TaskCtx> tasks, std::span<const ProjectCtx> projects,
                            CalendarDate today, bool ai_layer, const SemanticIndexBuilder& build_index);

// The specificity of a word carried `counts[i]` times by k projects, against
// the baseline share 1 / number of projects: 0.15 for a word spread evenly,
// towards 1.0 the more tasks of one project alone carry it.
float word_specificity(std::span<const uint32_t> counts, float baseline);

}  // namespace corvane
