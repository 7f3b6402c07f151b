// ThreadPoolScheduler: the asynchronous runtime of the desktop program, a fixed
// pool of worker threads plus one timer thread that hands due timers to the
// workers. `post_ui` forwards to the function that the shell installs with
// set_ui_poster; UI tasks posted before that are kept and handed over when it
// is installed. All methods are safe from any thread. Tasks must not throw.
// close() drops what waits and refuses new work but keeps the threads;
// destruction stops them too: tasks still queued and timers not yet due are
// dropped, tasks already running are waited for.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "platform/scheduler.h"

namespace corvane {

class ThreadPoolScheduler final : public Scheduler {
 public:
  using UiPoster = std::function<void(Task)>;

  explicit ThreadPoolScheduler(std::size_t workers);
  ~ThreadPoolScheduler() override;
  ThreadPoolScheduler(const ThreadPoolScheduler&) = delete;
  ThreadPoolScheduler& operator=(const ThreadPoolScheduler&) = delete;

  void post(Task task) override;
  void post_after(int64_t delay_ms, Task task) override;
  void post_ui(Task task) override;
  void close() override;

  // Installs the function that runs a task on the UI thread. It must only queue
  // the task (it is called with a lock held) and may be called from any thread.
  void set_ui_poster(UiPoster poster);

 private:
  using TimePoint = std::chrono::steady_clock::time_point;
  struct Timer {
    TimePoint due;
    uint64_t seq;  // keeps timers with the same due time in posting order
    Task task;
  };
  struct Later {
    bool operator()(const Timer& a, const Timer& b) const {
      return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
  };

  void work();
  void watch_timers();

  std::mutex mu_;
  std::condition_variable work_cv_;
  std::condition_variable timer_cv_;
  std::deque<Task> ready_;
  std::priority_queue<Timer, std::vector<Timer>, Later> timers_;
  uint64_t next_seq_ = 0;
  bool stopping_ = false;
  bool closed_ = false;

  std::mutex ui_mu_;
  UiPoster ui_poster_;
  std::vector<Task> early_ui_tasks_;

  std::vector<std::thread> workers_;
  std::thread timer_thread_;
};

}  // namespace corvane
