// The classifier front the monitor loop uses: remembers answers by input
// fingerprint (an LRU of CACHE_CAPACITY results) and asks its inner
// classifier otherwise. Answers with confidence 0 (nothing matched) are never
// stored. Thread rules: safe from any thread; the cache lock is held only for
// the lookup and the insertion, never while the inner classifier runs, so it
// is never held together with the learned model's locks. Should an operation
// under the lock fail, the cache is bypassed from then on and classification
// goes on through the inner classifier.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "classifier/classification.h"
#include "classifier/lru_map.h"

namespace corvane {

inline constexpr size_t CACHE_CAPACITY = 10000;

class CachedClassifier {
 public:
  explicit CachedClassifier(std::unique_ptr<Classifier> inner, size_t capacity = CACHE_CAPACITY)
      : inner_(std::move(inner)), cache_(capacity) {}

  CachedClassifier(const CachedClassifier&) = delete;
  CachedClassifier& operator=(const CachedClassifier&) = delete;

  size_t cached_entries() const;

 private:
  friend ClassificationResult classify_cached(const CachedClassifier& cached,
                                              const ClassificationInput& input);
  friend void clear_classification_cache(const CachedClassifier& cached);

  std::unique_ptr<Classifier> inner_;
  mutable std::mutex mutex_;
  mutable LruMap<uint64_t, ClassificationResult> cache_;
  mutable std::atomic<bool> bypassed_{false};
};

// A served copy's source is "cache(<stored source>)"; label, reason and
// confidence are the stored ones.
ClassificationResult classify_cached(const CachedClassifier& cached,
                                     const ClassificationInput& input);

// Empties the cache (its capacity stays). Needed whenever what the answers
// depend on changes outside the key (the model's weights), and worth doing
// on a new work context, whose old entries would never be asked for again.
void clear_classification_cache(const CachedClassifier& cached);

}  // namespace corvane
