// FakeDesktopProbe: reports the reachability it was last given (reachable at
// start). Safe from any thread.
#pragma once

#include <atomic>

#include "platform/desktop_probe.h"

namespace corvane {

class FakeDesktopProbe final : public DesktopProbe {
 public:
  bool desktop_reachable() const override { return reachable_.load(); }
  void set_desktop_reachable(bool reachable) { reachable_.store(reachable); }

 private:
  std::atomic<bool> reachable_{true};
};

}  // namespace corvane
