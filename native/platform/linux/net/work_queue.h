// One thread of its own that runs tasks in the order they were posted, for
// services whose work blocks (the network, D-Bus, the disk). Safe from any
// thread. A task is called with true when it runs, or with false when the
// queue stops before reaching it, so that every caller can still be answered.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "common/result.h"

namespace corvane {

class WorkQueue {
 public:
  using Task = std::function<void(bool run)>;

  static Result<std::unique_ptr<WorkQueue>> start(std::string name);
  // Waits for the running task, then calls the others with false.
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // Queues `task`, or calls it with false at once when the queue has stopped.
  void post(Task task);
  // True once the queue is stopping: a long task may end early.
  bool stopping() const;

 private:
  WorkQueue() = default;
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace corvane
