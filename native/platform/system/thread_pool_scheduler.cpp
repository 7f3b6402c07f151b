#include "platform/system/thread_pool_scheduler.h"

#include <pthread.h>

#include <algorithm>
#include <utility>

namespace corvane {

ThreadPoolScheduler::ThreadPoolScheduler(std::size_t workers) {
  workers = std::max<std::size_t>(workers, 1);
  workers_.reserve(workers);
  // Named, so that a count of wake-ups by thread tells them from the UI thread.
  for (std::size_t i = 0; i < workers; ++i) {
    workers_.emplace_back([this] {
      pthread_setname_np(pthread_self(), "corvane-worker");
      work();
    });
  }
  timer_thread_ = std::thread([this] {
    pthread_setname_np(pthread_self(), "corvane-timers");
    watch_timers();
  });
}

ThreadPoolScheduler::~ThreadPoolScheduler() {
  {
    std::lock_guard<std::mutex> guard(mu_);
    stopping_ = true;
  }
  work_cv_.notify_all();
  timer_cv_.notify_all();
  for (std::thread& t : workers_) t.join();
  timer_thread_.join();
}

void ThreadPoolScheduler::post(Task task) {
  {
    std::lock_guard<std::mutex> guard(mu_);
    if (stopping_ || closed_) return;
    ready_.push_back(std::move(task));
  }
  work_cv_.notify_one();
}

void ThreadPoolScheduler::post_after(int64_t delay_ms, Task task) {
  const TimePoint due =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<int64_t>(delay_ms, 0));
  bool earliest = false;
  {
    std::lock_guard<std::mutex> guard(mu_);
    if (stopping_ || closed_) return;
    earliest = timers_.empty() || due < timers_.top().due;
    timers_.push(Timer{due, next_seq_++, std::move(task)});
  }
  // The timer thread is woken only when the new timer is due before the one
  // it waits for; a later one is seen when that one comes due.
  if (earliest) timer_cv_.notify_one();
}

void ThreadPoolScheduler::close() {
  std::deque<Task> ready;
  std::priority_queue<Timer, std::vector<Timer>, Later> timers;
  {
    std::lock_guard<std::mutex> guard(mu_);
    closed_ = true;
    ready.swap(ready_);
    timers.swap(timers_);
  }
  // The dropped tasks go out of the lock: what they hold may post on its way
  // out, and is refused then.
  timer_cv_.notify_all();
}

// The poster is called with ui_mu_ held so that UI tasks keep their posting
// order across its installation; it only queues the task, so that is cheap.
void ThreadPoolScheduler::post_ui(Task task) {
  std::lock_guard<std::mutex> guard(ui_mu_);
  if (!ui_poster_) {
    early_ui_tasks_.push_back(std::move(task));
    return;
  }
  ui_poster_(std::move(task));
}

void ThreadPoolScheduler::set_ui_poster(UiPoster poster) {
  std::lock_guard<std::mutex> guard(ui_mu_);
  ui_poster_ = std::move(poster);
  if (!ui_poster_) return;
  for (Task& task : early_ui_tasks_) ui_poster_(std::move(task));
  early_ui_tasks_.clear();
}

void ThreadPoolScheduler::work() {
  std::unique_lock<std::mutex> guard(mu_);
  while (true) {
    work_cv_.wait(guard, [this] { return stopping_ || !ready_.empty(); });
    if (stopping_) return;
    Task task = std::move(ready_.front());
    ready_.pop_front();
    guard.unlock();
    task();
    guard.lock();
  }
}

void ThreadPoolScheduler::watch_timers() {
  std::unique_lock<std::mutex> guard(mu_);
  while (!stopping_) {
    if (timers_.empty()) {
      timer_cv_.wait(guard);
      continue;
    }
    const TimePoint due = timers_.top().due;
    if (std::chrono::steady_clock::now() < due) {
      timer_cv_.wait_until(guard, due);
      continue;
    }
    // priority_queue::top is const; the task is moved out just before the pop.
    Task task = std::move(const_cast<Timer&>(timers_.top()).task);
    timers_.pop();
    ready_.push_back(std::move(task));
    // Out of the lock, so that the worker woken does not at once wait for it.
    guard.unlock();
    work_cv_.notify_one();
    guard.lock();
  }
}

}  // namespace corvane
