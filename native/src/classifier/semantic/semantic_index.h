// Semantic resemblance of texts to projects: `build_semantic_index` turns
// reference texts per project key into one unit vector per key, weighing
// tokens by how few projects use them and removing the direction all texts
// share; `semantic_similarity` and `rank_by_resemblance` compare a text with
// one or every project. Each call reads the loaded artifact (artifact_cell.h)
// and never starts loading it; the overloads that take an artifact exist for
// tests and tools. Pure computations over read-only data: safe from any
// thread; the index itself is guarded by whoever holds it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "classifier/semantic/embedding.h"

namespace corvane::semantic {

struct SemanticArtifact;

struct SemanticEntry {
  std::string key;
  std::vector<std::string> texts;
};

struct SemanticIndex {
  std::unordered_map<std::string, Vector> project_vectors;
  TokenWeights token_weights;  // an id without an entry weighs 1.0
  Vector common{};             // removed from project vectors and queries
};

struct Resemblance {
  std::string key;
  float similarity = 0.0f;
};

// None when the artifact is not loaded, with fewer than 2 entries, or when
// fewer than 2 keys end with a vector. A repeated key keeps the later
// entry's vector; both entries count as documents.
std::optional<SemanticIndex> build_semantic_index(std::span<const SemanticEntry> entries);
std::optional<SemanticIndex> build_semantic_index(const SemanticArtifact* artifact,
                                                  std::span<const SemanticEntry> entries);

// Cosine of the text's embedding (common direction removed) and the key's
// vector; none when the artifact is not loaded, the index is empty, the key
// is unknown (the text is then not encoded) or the text has no vector.
std::optional<float> semantic_similarity(const SemanticIndex& index, std::string_view text,
                                         std::string_view key);
std::optional<float> semantic_similarity(const SemanticArtifact* artifact, const SemanticIndex& index,
                                         std::string_view text, std::string_view key);

// Every key with a similarity, highest first (stable on ties, which keep the
// map's order); empty when the text has no vector.
std::vector<Resemblance> rank_by_resemblance(const SemanticIndex& index, std::string_view text);
std::vector<Resemblance> rank_by_resemblance(const SemanticArtifact* artifact,
                                             const SemanticIndex& index, std::string_view text);

}  // namespace corvane::semantic
