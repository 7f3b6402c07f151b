// LogindDesktopProbe: whether the user's desktop is open for input, the
// counterpart of opening the input desktop on the other platform. It asks
// logind (system bus) for this process's session and its LockedHint; where
// logind cannot tell, the desktop's screen saver (session bus) is asked
// whether it is active. Reachable means "not locked"; when neither answers the
// probe says false, so a stale-lock flag is never cleared on a guess. Each
// D-Bus call is bounded (1 s) because the monitor loop waits on it. Safe from
// any thread.
#pragma once

#include <string>

#include "platform/desktop_probe.h"

namespace corvane {

// Where the two buses are; an empty address means the standard bus.
struct BusAddresses {
  std::string system;
  std::string session;
};

class LogindDesktopProbe final : public DesktopProbe {
 public:
  explicit LogindDesktopProbe(BusAddresses buses = {});

  bool desktop_reachable() const override;

 private:
  const BusAddresses buses_;
};

}  // namespace corvane
