// WindowPlatform: the platform services the window-level services work with,
// as one bundle of references: the clocks, the asynchronous runtime (tasks
// and the UI thread), the window shell (events and our windows' handles),
// the desktop's windows and its monitors, the state of keeping the bar on
// top and the workstation lock. Copied freely into tasks; the
// services must outlive every task that holds a copy, and each is safe from
// any thread (WindowSystem::pin_above is called on the UI thread only).
#pragma once

#include <string_view>

#include "platform/clock.h"
#include "platform/monitor_info.h"
#include "platform/scheduler.h"
#include "platform/shell.h"
#include "platform/window_system.h"
#include "session_window/session_state.h"
#include "topmost/topmost_state.h"

namespace corvane {

// Our two windows: the timer bar and the full application.
inline constexpr std::string_view kTimerWindowLabel = "main";
inline constexpr std::string_view kDashboardWindowLabel = "dashboard";

struct WindowPlatform {
  const Clock& clock;
  Scheduler& scheduler;
  Shell& shell;
  WindowSystem& windows;
  const MonitorInfo& monitors;
  // The bar-keeping state the services share; owned by the core services.
  TopmostState& topmost;
  // The workstation lock; no pin while it holds.
  const SessionState& session;
};

}  // namespace corvane
