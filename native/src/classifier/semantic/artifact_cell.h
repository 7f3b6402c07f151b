// SEMANTIC_ARTIFACT: the process-wide cell that the setup hook fills once with
// the loaded artifact (or with nothing when loading failed). A reader on any
// thread sees either an uninitialised cell or the finished value, never a
// partial one, and never waits for an initialisation in progress; it treats
// an uninitialised cell as "not loaded". The artifact is immutable, so readers
// use it without a lock. Initialisation runs the loader under the cell's own
// mutex, which readers never take.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "classifier/semantic/semantic_artifact.h"

namespace corvane::semantic {

class SemanticArtifactCell {
 public:
  // Runs `load` and keeps its result when the cell is still uninitialised;
  // returns false (and does not run `load`) when it was initialised already.
  bool initialise(const std::function<std::optional<SemanticArtifact>()>& load);

  bool initialised() const { return initialised_.load(std::memory_order_acquire); }
  // The artifact, or null when not loaded (uninitialised, or loading failed).
  const SemanticArtifact* get() const {
    return initialised() ? artifact_.get() : nullptr;
  }

 private:
  std::mutex init_mutex_;
  std::unique_ptr<const SemanticArtifact> artifact_;  // written once, before initialised_
  std::atomic<bool> initialised_{false};
};

// The program's one cell.
SemanticArtifactCell& semantic_artifact_cell();

// Fills the program's cell from the resource folder, once per process.
void init_semantic_artifact(const std::filesystem::path& resource_dir);

bool semantic_artifact_loaded();
const SemanticArtifact* loaded_semantic_artifact();

}  // namespace corvane::semantic
