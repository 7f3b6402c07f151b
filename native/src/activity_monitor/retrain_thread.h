// The retrain thread: one long-lived thread of its own on which corrections
// retrain the learned model, so that a retrain (tens of milliseconds with
// many corrections) never runs on a worker of the asynchronous runtime while
// it holds the monitor state, and retrains queue up in the order they came.
// Safe from any thread; the thread is started on first use and lives until
// the process ends.
#pragma once

#include <functional>

namespace corvane {

// Runs `job` on the retrain thread and returns once it has run.
void run_on_retrain_thread(std::function<void()> job);

}  // namespace corvane
