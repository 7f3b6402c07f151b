#include "classifier/semantic/semantic_artifact.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "common/json_parse.h"
#include "common/log.h"

namespace corvane::semantic {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

bool names_regular_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && !ec;
}

std::optional<std::string> read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

bool is_non_negative_integer(const Json& v) {
  if (v.is_number_unsigned()) return true;
  return v.is_number_integer() && v.get<int64_t>() >= 0;
}

std::optional<SemanticArtifact> load_folder(const fs::path& folder) {
  const auto meta_text = read_text(folder / "meta.json");
  if (!meta_text) return std::nullopt;
  const auto parsed_meta = parse_json(*meta_text);
  if (!parsed_meta || !parsed_meta->is_object()) return std::nullopt;
  const Json& meta = *parsed_meta;

  const auto dim_it = meta.find("dim");
  const auto scale_it = meta.find("scale");
  if (dim_it == meta.end() || !is_non_negative_integer(*dim_it)) return std::nullopt;
  if (scale_it == meta.end() || !scale_it->is_number()) return std::nullopt;
  const uint64_t dim = dim_it->get<uint64_t>();
  if (dim != EMBEDDING_DIM) {
    log_line("[corvane] semantic: artifact dim " + std::to_string(dim) + " != expected " +
             std::to_string(EMBEDDING_DIM) + ", veto disabled");
    return std::nullopt;
  }
  const auto scale = static_cast<float>(scale_it->get<double>());

  auto tokenizer = Tokenizer::load(folder / "tokenizer.json");
  if (!tokenizer) return std::nullopt;

  auto vectors = VectorBytes::map_file(folder / "vectors.i8");
  if (!vectors) return std::nullopt;
  if (vectors->size() % EMBEDDING_DIM != 0) {
    log_line("[corvane] semantic: vectors.i8 is not a whole number of rows, veto disabled");
    return std::nullopt;
  }

  SemanticArtifact artifact{std::move(*tokenizer), std::move(*vectors), 0, scale, std::nullopt};
  artifact.rows = artifact.vectors.size() / EMBEDDING_DIM;
  const auto common_it = meta.find("common");
  if (common_it != meta.end()) artifact.common = read_common_vector(*common_it);
  return artifact;
}

}  // namespace

std::optional<fs::path> source_tree_embeddings_dir() {
#ifdef CORVANE_NATIVE_SOURCE_DIR
  return fs::path(CORVANE_NATIVE_SOURCE_DIR) / "resources" / "embeddings";
#else
  return std::nullopt;
#endif
}

std::vector<fs::path> semantic_artifact_candidates(const fs::path& resource_dir) {
  std::vector<fs::path> candidates{resource_dir / "resources" / "embeddings",
                                   resource_dir / "embeddings"};
  if (auto dev = source_tree_embeddings_dir()) candidates.push_back(std::move(*dev));
  return candidates;
}

std::optional<SemanticArtifact> load_semantic_artifact_from(std::span<const fs::path> candidates) {
  for (const fs::path& folder : candidates) {
    // Only the first folder with a meta.json is examined; a broken artifact
    // there is not replaced by another one further down the list.
    if (names_regular_file(folder / "meta.json")) return load_folder(folder);
  }
  return std::nullopt;
}

std::optional<SemanticArtifact> load_semantic_artifact(const fs::path& resource_dir) {
  const auto candidates = semantic_artifact_candidates(resource_dir);
  return load_semantic_artifact_from(candidates);
}

std::optional<Vector> read_common_vector(const Json& value) {
  if (!value.is_array() || value.size() != EMBEDDING_DIM) return std::nullopt;
  Vector v{};
  for (size_t k = 0; k < EMBEDDING_DIM; ++k) {
    if (!value[k].is_number()) return std::nullopt;
    v[k] = static_cast<float>(value[k].get<double>());
  }
  normalise(v);
  return v;
}

}  // namespace corvane::semantic
