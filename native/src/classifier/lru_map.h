// A least-recently-used map of fixed capacity: a lookup that finds a key
// makes it the most recent, inserting into a full map drops the least recent
// entry, inserting an existing key replaces its value. Not thread-safe; the
// owner locks around it.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace corvane {

template <typename K, typename V>
class LruMap {
 public:
  explicit LruMap(size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {
    index_.reserve(capacity_);
  }

  // The stored value, promoted to most recent; nullptr when absent. The
  // pointer stays valid until the next change of the map.
  const V* get(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }

  void put(const K& key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      it->second->second = std::move(value);
      order_.splice(order_.begin(), order_, it->second);
      return;
    }
    if (order_.size() >= capacity_) {
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    order_.emplace_front(key, std::move(value));
    index_.emplace(key, order_.begin());
  }

  void clear() {
    index_.clear();
    order_.clear();
  }

  bool contains(const K& key) const { return index_.count(key) > 0; }
  size_t size() const { return order_.size(); }
  size_t capacity() const { return capacity_; }

 private:
  size_t capacity_;
  std::list<std::pair<K, V>> order_;  // most recent first
  std::unordered_map<K, typename std::list<std::pair<K, V>>::iterator> index_;
};

}  // namespace corvane
