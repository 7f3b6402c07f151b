#include "classifier/cached_classifier.h"

#include <optional>

#include "classifier/fingerprint.h"

namespace corvane {

size_t CachedClassifier::cached_entries() const {
  std::lock_guard lock(mutex_);
  return cache_.size();
}

ClassificationResult classify_cached(const CachedClassifier& cached,
                                     const ClassificationInput& input) {
  const uint64_t key = classification_fingerprint(input);
  if (!cached.bypassed_.load(std::memory_order_relaxed)) {
    try {
      std::lock_guard lock(cached.mutex_);
      if (const ClassificationResult* hit = cached.cache_.get(key)) {
        ClassificationResult served = *hit;
        served.source = "cache(" + hit->source + ")";
        return served;
      }
    } catch (...) {
      cached.bypassed_ = true;
    }
  }

  ClassificationResult answer = cached.inner_->classify(input);
  if (answer.confidence > 0.0f && !cached.bypassed_.load(std::memory_order_relaxed)) {
    try {
      std::lock_guard lock(cached.mutex_);
      cached.cache_.put(key, answer);
    } catch (...) {
      // A half-done insertion may have left the map inconsistent; stop
      // trusting it rather than serve a wrong answer later.
      cached.bypassed_ = true;
    }
  }
  return answer;
}

void clear_classification_cache(const CachedClassifier& cached) {
  if (cached.bypassed_.load(std::memory_order_relaxed)) return;
  std::lock_guard lock(cached.mutex_);
  cached.cache_.clear();
}

}  // namespace corvane
