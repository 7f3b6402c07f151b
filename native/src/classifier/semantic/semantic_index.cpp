#include "classifier/semantic/semantic_index.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "classifier/semantic/artifact_cell.h"
#include "classifier/semantic/semantic_artifact.h"

namespace corvane::semantic {
namespace {

// The text's embedding as projects are compared with it: weighted by the
// index's token weights, the common direction removed.
std::optional<Vector> query_vector(const SemanticArtifact& artifact, const SemanticIndex& index,
                                   std::string_view text) {
  auto v = embed_text(artifact, text, index.token_weights);
  if (!v) return std::nullopt;
  remove_direction(*v, index.common);
  return v;
}

}  // namespace

std::optional<SemanticIndex> build_semantic_index(const SemanticArtifact* artifact,
                                                  std::span<const SemanticEntry> entries) {
  const size_t n = entries.size();
  if (!artifact || n < 2) return std::nullopt;

  // Token ids of every text that encodes, per entry; and in how many entries
  // each id occurs.
  std::vector<std::vector<std::vector<uint32_t>>> encoded(n);
  std::unordered_map<uint32_t, uint32_t> document_count;
  for (size_t j = 0; j < n; ++j) {
    std::unordered_set<uint32_t> seen;
    for (const std::string& text : entries[j].texts) {
      auto ids = token_ids(*artifact, text);
      if (!ids) continue;
      for (uint32_t id : *ids) {
        if (seen.insert(id).second) ++document_count[id];
      }
      encoded[j].push_back(std::move(*ids));
    }
  }

  SemanticIndex index;
  index.token_weights.reserve(document_count.size());
  const auto total_docs = static_cast<float>(n);
  for (const auto& [id, df] : document_count) {
    index.token_weights.emplace(id, std::log(total_docs / static_cast<float>(df)) + 0.1f);
  }

  Vector sentence_sum{};
  size_t sentence_count = 0;
  for (size_t j = 0; j < n; ++j) {
    Vector sum{};
    size_t count = 0;
    for (const auto& ids : encoded[j]) {
      const auto sentence = embed_ids(*artifact, ids, index.token_weights);
      if (!sentence) continue;
      for (size_t k = 0; k < EMBEDDING_DIM; ++k) {
        sum[k] += (*sentence)[k];
        sentence_sum[k] += (*sentence)[k];
      }
      ++count;
      ++sentence_count;
    }
    if (count == 0) continue;
    for (float& x : sum) x /= static_cast<float>(count);
    normalise(sum);
    index.project_vectors.insert_or_assign(entries[j].key, sum);
  }
  if (index.project_vectors.size() < 2) return std::nullopt;

  // With so few projects their own mean would be mostly their differences,
  // so the artifact's corpus-wide direction stands in for it.
  if (artifact->common && n < 4) {
    index.common = *artifact->common;
  } else {
    if (sentence_count == 0) return std::nullopt;
    for (size_t k = 0; k < EMBEDDING_DIM; ++k) {
      index.common[k] = sentence_sum[k] / static_cast<float>(sentence_count);
    }
  }
  normalise(index.common);
  for (auto& [key, p] : index.project_vectors) remove_direction(p, index.common);
  return index;
}

std::optional<SemanticIndex> build_semantic_index(std::span<const SemanticEntry> entries) {
  return build_semantic_index(loaded_semantic_artifact(), entries);
}

std::optional<float> semantic_similarity(const SemanticArtifact* artifact, const SemanticIndex& index,
                                         std::string_view text, std::string_view key) {
  if (!artifact || index.project_vectors.empty()) return std::nullopt;
  const auto it = index.project_vectors.find(std::string(key));
  if (it == index.project_vectors.end()) return std::nullopt;
  const auto v = query_vector(*artifact, index, text);
  if (!v) return std::nullopt;
  return dot(*v, it->second);
}

std::optional<float> semantic_similarity(const SemanticIndex& index, std::string_view text,
                                         std::string_view key) {
  return semantic_similarity(loaded_semantic_artifact(), index, text, key);
}

std::vector<Resemblance> rank_by_resemblance(const SemanticArtifact* artifact,
                                             const SemanticIndex& index, std::string_view text) {
  std::vector<Resemblance> ranked;
  if (!artifact || index.project_vectors.empty()) return ranked;
  // One embedding serves every project: the same value semantic_similarity
  // would compute per key, without encoding the text fifty times.
  const auto v = query_vector(*artifact, index, text);
  if (!v) return ranked;
  ranked.reserve(index.project_vectors.size());
  for (const auto& [key, p] : index.project_vectors) ranked.push_back(Resemblance{key, dot(*v, p)});
  // A NaN (only a degenerate artifact yields one) ranks last, which keeps the
  // comparison a strict weak order for the sort.
  auto rank_key = [](float s) { return std::isnan(s) ? -INFINITY : s; };
  std::stable_sort(ranked.begin(), ranked.end(), [&](const Resemblance& a, const Resemblance& b) {
    return rank_key(a.similarity) > rank_key(b.similarity);
  });
  return ranked;
}

std::vector<Resemblance> rank_by_resemblance(const SemanticIndex& index, std::string_view text) {
  return rank_by_resemblance(loaded_semantic_artifact(), index, text);
}

}  // namespace corvane::semantic
