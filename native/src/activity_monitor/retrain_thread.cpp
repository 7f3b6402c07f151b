#include "activity_monitor/retrain_thread.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace corvane {
namespace {

class RetrainThread {
 public:
  RetrainThread() {
    std::thread([this] { work(); }).detach();
  }

  std::future<void> submit(std::function<void()> job) {
    std::packaged_task<void()> task(std::move(job));
    std::future<void> done = task.get_future();
    {
      std::lock_guard<std::mutex> guard(mu_);
      queue_.push_back(std::move(task));
    }
    cv_.notify_one();
    return done;
  }

 private:
  void work() {
    for (;;) {
      std::packaged_task<void()> task;
      {
        std::unique_lock<std::mutex> lock(mu_);
        cv_.wait(lock, [this] { return !queue_.empty(); });
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      task();
    }
  }

  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<std::packaged_task<void()>> queue_;
};

RetrainThread& retrain_thread() {
  // Never destroyed: the detached thread may still wait on it while the process exits.
  static RetrainThread* thread = new RetrainThread();
  return *thread;
}

}  // namespace

void run_on_retrain_thread(std::function<void()> job) {
  retrain_thread().submit(std::move(job)).wait();
}

}  // namespace corvane
