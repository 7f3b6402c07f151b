#include "crash_recovery/armed_webviews.h"

#include <exception>

namespace corvane {
namespace {

// Marks the set poisoned when the change under the lock ends in an exception
// (an allocation failure), since the set may then be half-changed.
class PoisonOnUnwind {
 public:
  explicit PoisonOnUnwind(bool& poisoned)
      : poisoned_(poisoned), exceptions_(std::uncaught_exceptions()) {}
  ~PoisonOnUnwind() {
    if (std::uncaught_exceptions() > exceptions_) poisoned_ = true;
  }
  PoisonOnUnwind(const PoisonOnUnwind&) = delete;
  PoisonOnUnwind& operator=(const PoisonOnUnwind&) = delete;

 private:
  bool& poisoned_;
  int exceptions_;
};

}  // namespace

Result<bool> ArmedWebviews::arm(std::string_view label) {
  std::lock_guard<std::mutex> guard(mu_);
  if (poisoned_) return make_error(std::string(kPoisonedLock));
  PoisonOnUnwind poison(poisoned_);
  return labels_.emplace(label).second;
}

void ArmedWebviews::disarm(std::string_view label) {
  std::lock_guard<std::mutex> guard(mu_);
  if (poisoned_) return;
  auto it = labels_.find(label);
  if (it != labels_.end()) labels_.erase(it);
}

bool ArmedWebviews::is_armed(std::string_view label) const {
  std::lock_guard<std::mutex> guard(mu_);
  return labels_.find(label) != labels_.end();
}

void ArmedWebviews::poison_for_test() {
  std::lock_guard<std::mutex> guard(mu_);
  poisoned_ = true;
}

}  // namespace corvane
