// ArmedWebviews: the window labels whose web view has a crash-recovery handler,
// so that arming a window twice installs one handler and a window created anew
// under a destroyed window's label is armed afresh. Labels compare byte for
// byte. Safe from any thread (in practice the UI thread); the lock is held only
// while the set is looked at or changed. Like a lock of a thread that failed
// while holding it, the set can be left poisoned: arming then fails and
// disarming does nothing.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "common/result.h"

namespace corvane {

inline constexpr std::string_view kPoisonedLock = "poisoned lock: another task failed inside";

class ArmedWebviews {
 public:
  // Adds `label`: true when it was not armed yet, false when it already was;
  // the kPoisonedLock error when the set is poisoned.
  [[nodiscard]] Result<bool> arm(std::string_view label);

  // Removes `label` when present. Reports nothing, also when poisoned.
  void disarm(std::string_view label);

  bool is_armed(std::string_view label) const;

  // Tests only: leaves the set as a failure inside the lock would.
  void poison_for_test();

 private:
  mutable std::mutex mu_;
  bool poisoned_ = false;
  std::set<std::string, std::less<>> labels_;
};

}  // namespace corvane
