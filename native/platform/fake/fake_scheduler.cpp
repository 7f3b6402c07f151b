#include "platform/fake/fake_scheduler.h"

#include <algorithm>
#include <utility>

namespace corvane {

void FakeScheduler::post(Task task) { push(clock_.monotonic_ms(), std::move(task), false); }

void FakeScheduler::post_after(int64_t delay_ms, Task task) {
  push(clock_.monotonic_ms() + std::max<int64_t>(delay_ms, 0), std::move(task), false);
}

void FakeScheduler::post_ui(Task task) { push(clock_.monotonic_ms(), std::move(task), true); }

void FakeScheduler::push(int64_t due, Task task, bool ui) {
  std::lock_guard<std::mutex> guard(mu_);
  if (closed_ && !ui) {
    ++refused_;
    return;
  }
  queue_.push(Entry{due, next_seq_++, std::move(task), ui});
}

void FakeScheduler::close() {
  std::vector<Entry> dropped;
  {
    std::lock_guard<std::mutex> guard(mu_);
    closed_ = true;
    std::priority_queue<Entry, std::vector<Entry>, Later> kept;
    while (!queue_.empty()) {
      Entry entry = std::move(const_cast<Entry&>(queue_.top()));
      queue_.pop();
      if (entry.ui) {
        kept.push(std::move(entry));
      } else {
        dropped.push_back(std::move(entry));
      }
    }
    queue_.swap(kept);
  }
  // Out of the lock: what the dropped tasks hold may post on its way out.
}

bool FakeScheduler::closed() const {
  std::lock_guard<std::mutex> guard(mu_);
  return closed_;
}

std::size_t FakeScheduler::refused() const {
  std::lock_guard<std::mutex> guard(mu_);
  return refused_;
}

std::optional<FakeScheduler::Entry> FakeScheduler::take_due(int64_t limit) {
  std::lock_guard<std::mutex> guard(mu_);
  if (queue_.empty() || queue_.top().due > limit) return std::nullopt;
  // priority_queue::top is const; the entry is moved out just before the pop.
  Entry entry = std::move(const_cast<Entry&>(queue_.top()));
  queue_.pop();
  return entry;
}

void FakeScheduler::advance(int64_t ms) {
  const int64_t target = clock_.monotonic_ms() + std::max<int64_t>(ms, 0);
  while (std::optional<Entry> entry = take_due(target)) {
    // A task posted "now" by another thread may carry a due time the clock
    // has already passed; it runs at the present, time never goes back.
    clock_.advance(entry->due - clock_.monotonic_ms());
    entry->task();
  }
  clock_.advance(target - clock_.monotonic_ms());
}

void FakeScheduler::run_until_idle() {
  while (std::optional<Entry> entry = take_due(clock_.monotonic_ms())) entry->task();
}

std::size_t FakeScheduler::pending() const {
  std::lock_guard<std::mutex> guard(mu_);
  return queue_.size();
}

}  // namespace corvane
