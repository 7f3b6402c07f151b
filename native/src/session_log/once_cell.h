// OnceCell: a slot that is filled at most once and then read without a lock
// (the diagnostics recorder's folders). Safe from
// any thread: the first `set` wins, later ones change nothing, and a reader
// sees either nothing or the complete value.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

namespace corvane {

template <typename T>
class OnceCell {
 public:
  constexpr OnceCell() = default;
  OnceCell(const OnceCell&) = delete;
  OnceCell& operator=(const OnceCell&) = delete;

  // Stores `value` when the cell is still empty; true when this call filled it.
  bool set(T value) {
    std::lock_guard<std::mutex> guard(mu_);
    if (ready_.load(std::memory_order_relaxed)) return false;
    value_.emplace(std::move(value));
    ready_.store(true, std::memory_order_release);
    return true;
  }

  // The stored value, or nullptr while the cell is empty. Once set, the value
  // never changes, so the pointer stays valid for the life of the cell.
  const T* get() const {
    if (!ready_.load(std::memory_order_acquire)) return nullptr;
    return &*value_;
  }

 private:
  std::mutex mu_;
  std::atomic<bool> ready_{false};
  std::optional<T> value_;
};

}  // namespace corvane
