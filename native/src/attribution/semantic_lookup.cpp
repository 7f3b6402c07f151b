#include "attribution/semantic_lookup.h"

namespace corvane {

SemanticLookup loaded_semantic_lookup() {
  SemanticLookup lookup;
  lookup.build_index = build_index_from_loaded_embeddings;
  lookup.similarity = [](const semantic::SemanticIndex& index, std::string_view text,
                         std::string_view project_id) {
    return semantic::semantic_similarity(index, text, project_id);
  };
  lookup.rank = [](const semantic::SemanticIndex& index, std::string_view text) {
    return semantic::rank_by_resemblance(index, text);
  };
  return lookup;
}

}  // namespace corvane
