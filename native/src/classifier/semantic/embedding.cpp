#include "classifier/semantic/embedding.h"

#include <cmath>

#include "classifier/semantic/artifact_cell.h"
#include "classifier/semantic/semantic_artifact.h"
#include "text/lower.h"

namespace corvane::semantic {

void normalise(Vector& v) {
  float sum = 0.0f;
  for (float x : v) sum += x * x;
  if (!(sum > 0.0f)) return;
  const float length = std::sqrt(sum);
  for (float& x : v) x /= length;
}

float dot(const Vector& a, const Vector& b) {
  float sum = 0.0f;
  for (size_t k = 0; k < EMBEDDING_DIM; ++k) sum += a[k] * b[k];
  return sum;
}

void remove_direction(Vector& v, const Vector& c) {
  const float d = dot(v, c);
  for (size_t k = 0; k < EMBEDDING_DIM; ++k) v[k] = v[k] - c[k] * d;
  normalise(v);
}

std::optional<std::vector<uint32_t>> token_ids(const SemanticArtifact& artifact, std::string_view text) {
  auto ids = artifact.tokenizer.encode(text::to_lower(text));
  if (!ids) return std::nullopt;
  return std::move(*ids);
}

std::optional<Vector> embed_ids(const SemanticArtifact& artifact, std::span<const uint32_t> ids,
                                const TokenWeights& weights) {
  Vector acc{};
  float total = 0.0f;
  const float scale = artifact.scale;
  for (const uint32_t id : ids) {
    if (id >= artifact.rows) continue;
    float w = 1.0f;
    if (!weights.empty()) {
      const auto it = weights.find(id);
      if (it != weights.end()) w = it->second;
    }
    const int8_t* row = artifact.vectors.data() + static_cast<size_t>(id) * EMBEDDING_DIM;
    for (size_t k = 0; k < EMBEDDING_DIM; ++k) {
      acc[k] += (static_cast<float>(row[k]) * scale) * w;
    }
    total += w;
  }
  if (!(total > 0.0f)) return std::nullopt;
  for (float& x : acc) x /= total;
  normalise(acc);
  return acc;
}

std::optional<Vector> embed_text(const SemanticArtifact& artifact, std::string_view text,
                                 const TokenWeights& weights) {
  const auto ids = token_ids(artifact, text);
  if (!ids) return std::nullopt;
  return embed_ids(artifact, *ids, weights);
}

std::optional<Vector> embed_text(std::string_view text, const TokenWeights& weights) {
  const SemanticArtifact* artifact = loaded_semantic_artifact();
  if (!artifact) return std::nullopt;
  return embed_text(*artifact, text, weights);
}

}  // namespace corvane::semantic
