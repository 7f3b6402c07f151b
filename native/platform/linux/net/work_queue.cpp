#include "platform/linux/net/work_queue.h"

#include <pthread.h>

namespace corvane {

Result<std::unique_ptr<WorkQueue>> WorkQueue::start(std::string name) {
  std::unique_ptr<WorkQueue> queue(new WorkQueue());
  WorkQueue* raw = queue.get();
  try {
    queue->thread_ = std::thread([raw] { raw->run(); });
  } catch (const std::system_error& e) {
    return make_error("cannot start the " + name + " thread: " + e.what());
  }
  // Thread names are at most 15 bytes; only for the debugger's benefit.
  pthread_setname_np(queue->thread_.native_handle(), name.substr(0, 15).c_str());
  return queue;
}

WorkQueue::~WorkQueue() {
  std::deque<Task> left;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    left.swap(tasks_);
  }
  wake_.notify_all();
  thread_.join();
  for (Task& task : left) task(false);
}

void WorkQueue::post(Task task) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      tasks_.push_back(std::move(task));
      wake_.notify_one();
      return;
    }
  }
  task(false);
}

bool WorkQueue::stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void WorkQueue::run() {
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (stopping_) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task(true);
  }
}

}  // namespace corvane
