#include "classifier/semantic/artifact_cell.h"

#include <malloc.h>

namespace corvane::semantic {

bool SemanticArtifactCell::initialise(const Loader& load) {
  std::lock_guard<std::mutex> guard(init_mutex_);
  if (initialised_.load(std::memory_order_relaxed)) return false;
  if (auto loaded = load()) artifact_ = std::make_unique<const SemanticArtifact>(std::move(*loaded));
  deferred_ = nullptr;
  initialised_.store(true, std::memory_order_release);
  return true;
}

bool SemanticArtifactCell::defer(Loader load) {
  std::lock_guard<std::mutex> guard(init_mutex_);
  if (initialised_.load(std::memory_order_relaxed) || deferred_) return false;
  deferred_ = std::move(load);
  return true;
}

const SemanticArtifact* SemanticArtifactCell::get() {
  if (!initialised()) {
    std::unique_lock<std::mutex> guard(init_mutex_, std::try_to_lock);
    if (!guard.owns_lock()) return nullptr;
    if (initialised_.load(std::memory_order_relaxed)) return artifact_.get();
    if (!deferred_) return nullptr;
    Loader load = std::move(deferred_);
    deferred_ = nullptr;
    if (auto loaded = load()) artifact_ = std::make_unique<const SemanticArtifact>(std::move(*loaded));
    initialised_.store(true, std::memory_order_release);
  }
  return artifact_.get();
}

SemanticArtifactCell& semantic_artifact_cell() {
  // Never destroyed: threads may still read the artifact while the process exits.
  static SemanticArtifactCell* cell = new SemanticArtifactCell();
  return *cell;
}

void init_semantic_artifact(const std::filesystem::path& resource_dir, std::function<void(bool loaded)> on_loaded) {
  semantic_artifact_cell().defer([resource_dir, on_loaded = std::move(on_loaded)] {
    auto artifact = load_semantic_artifact(resource_dir);
    // The files' text and the parsers' working memory are freed once the
    // tables stand; give the heap they used back rather than keep it for the
    // life of the process.
    malloc_trim(0);
    if (on_loaded) on_loaded(artifact.has_value());
    return artifact;
  });
}

bool semantic_artifact_loaded() { return loaded_semantic_artifact() != nullptr; }

const SemanticArtifact* loaded_semantic_artifact() { return semantic_artifact_cell().get(); }

}  // namespace corvane::semantic
