// How attribution asks the semantic index about a page: building the index
// when it calibrates, the similarity of a page to one project (the semantic
// veto) and the ranking of every project by resemblance (the nomination).
// The engine holds one `SemanticLookup`; the default one goes to the
// embeddings loaded at start-up, and tests put stand-ins in its place. The
// functions are pure over read-only data; safe from any thread.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "attribution/vocabulary.h"
#include "classifier/semantic/semantic_index.h"

namespace corvane {

struct SemanticLookup {
  using Similarity = std::function<std::optional<float>(
      const semantic::SemanticIndex& index, std::string_view text, std::string_view project_id)>;
  using Ranking = std::function<std::vector<semantic::Resemblance>(
      const semantic::SemanticIndex& index, std::string_view text)>;

  SemanticIndexBuilder build_index;
  Similarity similarity;
  Ranking rank;
};

// Over the embeddings loaded at start-up: without them no index is built, so
// neither the veto nor the nomination ever runs.
SemanticLookup loaded_semantic_lookup();

}  // namespace corvane
