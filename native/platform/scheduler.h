// Scheduler: the asynchronous runtime as the core sees it. Tasks posted here
// run on worker threads (or, on the fake, in virtual time on the driving
// thread); `post_ui` runs on the UI thread. Nothing here blocks the caller.
// A timer's callback runs at or after its due time on the scheduler's clock.
#pragma once

#include <cstdint>
#include <functional>

namespace corvane {

using Task = std::function<void()>;

class Scheduler {
 public:
  virtual ~Scheduler() = default;

  // Runs `task` soon on a worker.
  virtual void post(Task task) = 0;

  // Runs `task` on a worker once `delay_ms` have passed on the monotonic clock.
  virtual void post_after(int64_t delay_ms, Task task) = 0;

  // Runs `task` on the UI thread; not awaited.
  virtual void post_ui(Task task) = 0;

  // Stops taking work, as the program ends: the tasks and timers waiting are
  // dropped unrun, and so is whatever post or post_after is given later;
  // tasks already running finish. UI tasks still go to the UI thread. Safe
  // from any thread; a second call changes nothing.
  virtual void close() = 0;
};

}  // namespace corvane
