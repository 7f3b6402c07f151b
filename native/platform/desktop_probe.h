// DesktopProbe: whether the input desktop can be reached, which together with
// recent input tells the monitor that a workstation-lock flag is stale. Safe
// from any thread; a failed query answers false.
#pragma once

namespace corvane {

class DesktopProbe {
 public:
  virtual ~DesktopProbe() = default;

  virtual bool desktop_reachable() const = 0;
};

}  // namespace corvane
