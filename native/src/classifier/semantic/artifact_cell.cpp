#include "classifier/semantic/artifact_cell.h"

namespace corvane::semantic {

bool SemanticArtifactCell::initialise(const std::function<std::optional<SemanticArtifact>()>& load) {
  std::lock_guard<std::mutex> guard(init_mutex_);
  if (initialised_.load(std::memory_order_relaxed)) return false;
  if (auto loaded = load()) artifact_ = std::make_unique<const SemanticArtifact>(std::move(*loaded));
  initialised_.store(true, std::memory_order_release);
  return true;
}

SemanticArtifactCell& semantic_artifact_cell() {
  // Never destroyed: threads may still read the artifact while the process exits.
  static SemanticArtifactCell* cell = new SemanticArtifactCell();
  return *cell;
}

void init_semantic_artifact(const std::filesystem::path& resource_dir) {
  semantic_artifact_cell().initialise([&] { return load_semantic_artifact(resource_dir); });
}

bool semantic_artifact_loaded() { return loaded_semantic_artifact() != nullptr; }

const SemanticArtifact* loaded_semantic_artifact() { return semantic_artifact_cell().get(); }

}  // namespace corvane::semantic
