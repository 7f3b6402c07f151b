// SEMANTIC_ARTIFACT: the process-wide cell that holds the loaded artifact (or
// nothing when loading failed). The setup hook only names where the artifact
// is; the first reader that asks for it (the monitor's first attribution, on
// a worker thread) loads it, so start-up and the UI thread never wait for the
// files. A reader on any thread sees either an uninitialised cell or the
// finished value, never a partial one, and never waits for an initialisation
// in progress: while another thread loads, it treats the cell as "not
// loaded". The artifact is immutable, so readers use it without a lock.
// Initialisation runs the loader under the cell's own mutex.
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
  using Loader = std::function<std::optional<SemanticArtifact>()>;

  // Runs `load` and keeps its result when the cell is still uninitialised;
  // returns false (and does not run `load`) when it was initialised already.
  bool initialise(const Loader& load);

  // Keeps `load` for the first get(), when no loader was set before and the
  // cell is still uninitialised; returns whether it was kept.
  bool defer(Loader load);

  bool initialised() const { return initialised_.load(std::memory_order_acquire); }
  // The artifact, or null when not loaded (uninitialised, loading failed, or
  // another thread is loading it). Runs a deferred loader on the calling thread.
  const SemanticArtifact* get();

 private:
  std::mutex init_mutex_;
  Loader deferred_;  // under init_mutex_
  std::unique_ptr<const SemanticArtifact> artifact_;  // written once, before initialised_
  std::atomic<bool> initialised_{false};
};

// The program's one cell.
SemanticArtifactCell& semantic_artifact_cell();

// Names the resource folder the program's cell loads from when the artifact
// is first needed, once per process; `on_loaded` is told whether it loaded.
void init_semantic_artifact(const std::filesystem::path& resource_dir,
                            std::function<void(bool loaded)> on_loaded = {});

// Both load the artifact if it is due and not loaded yet.
bool semantic_artifact_loaded();
const SemanticArtifact* loaded_semantic_artifact();

}  // namespace corvane::semantic
