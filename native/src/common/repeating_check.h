// RepeatingCheck: a check that runs on the scheduler at a fixed pause, the
// first one pause after the start and each next one pause after the end of
// the one before, until it is stopped. A long-lived worker of the program
// (the resume watcher, the timer-bar watch) is one of these, so the program's
// end can stop it and know that no check of it runs any more.
// Safe from any thread; stop() must not be called from inside the check.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/scheduler.h"

namespace corvane {

class RepeatingCheck : public std::enable_shared_from_this<RepeatingCheck> {
 public:
  // `scheduler` must outlive the checks it runs.
  static std::shared_ptr<RepeatingCheck> start(Scheduler& scheduler, int64_t pause_ms,
                                               std::function<void()> check);

  RepeatingCheck(Scheduler& scheduler, int64_t pause_ms, std::function<void()> check);

  // No check starts after this returns; a check that is running is waited for.
  void stop();

 private:
  void schedule();

  Scheduler& scheduler_;
  const int64_t pause_ms_;
  const std::function<void()> check_;
  // Held while a check runs, so that stop() waits for it.
  std::mutex mu_;
  bool stopped_ = false;
};

}  // namespace corvane
