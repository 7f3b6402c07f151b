// The embeddings artifact: `meta.json`, `tokenizer.json` and `vectors.i8`
// from the first candidate folder that holds a `meta.json`, checked and
// loaded into an immutable SemanticArtifact. The artifact is optional: every
// failure gives none, and only a wrong `dim` and a partial row write a line.
// The third candidate (the source tree's own copy) exists only in developer
// builds, so a release never trusts a build-machine path on a user's computer.
// Loading does blocking file I/O; the program runs it once, off the UI thread,
// when the artifact is first needed (artifact_cell.h). The vectors stay in
// the file, mapped read-only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "classifier/semantic/embedding.h"
#include "classifier/semantic/tokenizer.h"
#include "classifier/semantic/vector_bytes.h"

namespace corvane::semantic {

struct SemanticArtifact {
  Tokenizer tokenizer;
  VectorBytes vectors;          // row r is bytes [256 r, 256 r + 255]
  uint64_t rows = 0;            // token ids from `rows` upwards have no vector
  float scale = 0.0f;           // turns a stored byte into a component
  std::optional<Vector> common;  // unit length, or zero when stored as zeros
};

// The folders searched, in order: `<res>/resources/embeddings`,
// `<res>/embeddings` and, in developer builds, the source tree's copy.
std::vector<std::filesystem::path> semantic_artifact_candidates(const std::filesystem::path& resource_dir);

// The source tree's copy, when this build looks there.
std::optional<std::filesystem::path> source_tree_embeddings_dir();

// Searches `candidates` in order; the first with a regular-file `meta.json`
// is the only one examined further.
std::optional<SemanticArtifact> load_semantic_artifact_from(
    std::span<const std::filesystem::path> candidates);

// load_semantic_artifact_from(semantic_artifact_candidates(resource_dir)).
std::optional<SemanticArtifact> load_semantic_artifact(const std::filesystem::path& resource_dir);

// Exactly 256 JSON numbers, normalised to unit length (all zeros stay zero);
// none for any other value.
std::optional<Vector> read_common_vector(const nlohmann::json& value);

}  // namespace corvane::semantic
