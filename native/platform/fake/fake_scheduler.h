// FakeScheduler: the asynchronous runtime in virtual time. Nothing runs until
// the driving thread calls advance() or run_until_idle(); tasks then run on
// that thread, one at a time, in order of due time and, within one due time,
// in posting order. `post` and `post_ui` are due at the current monotonic time
// of the clock, `post_after` that much later; UI tasks share the one queue, so
// the driving thread is the UI thread too. Posting is safe from any thread.
// Once closed, the worker tasks waiting are dropped and new ones refused
// (and counted); UI tasks still run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <queue>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "platform/scheduler.h"

namespace corvane {

class FakeScheduler final : public Scheduler {
 public:
  explicit FakeScheduler(FakeClock& clock) : clock_(clock) {}

  void post(Task task) override;
  void post_after(int64_t delay_ms, Task task) override;
  void post_ui(Task task) override;
  void close() override;

  // Moves virtual time forward by `ms`, running every task that falls due on
  // the way (tasks that those tasks post included) with the clock set to the
  // task's due time; the clock ends `ms` later than it started.
  void advance(int64_t ms);

  // Runs every task that is due now, including those that they post for now.
  void run_until_idle();

  // Tasks waiting, due or not.
  std::size_t pending() const;

  bool closed() const;
  // The worker tasks posted after close, which were dropped.
  std::size_t refused() const;

 private:
  struct Entry {
    int64_t due;
    uint64_t seq;
    Task task;
    bool ui = false;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
  };

  void push(int64_t due, Task task, bool ui);
  // Takes the earliest task when it is due at or before `limit`.
  std::optional<Entry> take_due(int64_t limit);

  FakeClock& clock_;
  mutable std::mutex mu_;
  std::priority_queue<Entry, std::vector<Entry>, Later> queue_;
  uint64_t next_seq_ = 0;
  bool closed_ = false;
  std::size_t refused_ = 0;
};

}  // namespace corvane
