// CoreServices: the injected platform services and the shared state that the
// command bodies reach. Built once by the program's entry (the desktop shell or
// corvane-script) and outlives every command and task. The references and the
// sensing pointers are set before the setup hook runs and never change; the
// setup hook registers the monitor state before the first command is
// delivered, and it stays registered. The shared state inside guards itself.
#pragma once

#include <atomic>

#include "activity_monitor/monitor_state.h"
#include "activity_monitor/url_capture_state.h"
#include "crash_recovery/armed_webviews.h"
#include "lib/started_workers.h"
#include "platform/clock.h"
#include "platform/desktop_probe.h"
#include "platform/files.h"
#include "platform/foreground_source.h"
#include "platform/idle_source.h"
#include "platform/monitor_info.h"
#include "platform/scheduler.h"
#include "platform/shell.h"
#include "platform/web_view_host.h"
#include "platform/window_system.h"
#include "session_log/session_recorder.h"
#include "session_window/session_state.h"
#include "topmost/topmost_state.h"

namespace corvane {

struct CoreServices {
  Clock& clock;
  Scheduler& scheduler;
  Shell& shell;
  // The core's own files: the learned model, the corrections, diagnostics.
  Files& files;
  // The labels whose web view has a crash-recovery handler; empty at start.
  ArmedWebviews armed_webviews{};
  // The address capture's switch and last address, shared with the monitor.
  UrlCaptureState url_capture{};
  // The workstation lock as the session notices last reported it.
  SessionState session{};
  // The diagnostics recorder; opened by the setup hook when there is a data folder.
  SessionRecorder session_log{};
  // The monitor's sensing. Null where the platform offers none, which the
  // monitor reads as no input idleness, no foreground window and no
  // reachable desktop.
  const IdleSource* idle = nullptr;
  const ForegroundSource* foreground = nullptr;
  const DesktopProbe* desktop = nullptr;
  // The window services' platform. Null where the platform offers none,
  // which they read as no windows, no monitors and no web views.
  WindowSystem* windows = nullptr;
  const MonitorInfo* monitors = nullptr;
  WebViewHost* web_views = nullptr;
  // The state of keeping the timer bar on top, shared by the window services.
  TopmostState topmost{};
  // The monitor state as the setup hook registered it; null before.
  MonitorHandle monitor{};
  // Whether the session-notification thread was started for these services.
  std::atomic<bool> session_monitor_started{false};
  // The long-lived workers the setup hook started, for the program's end.
  StartedWorkers workers{};
};

}  // namespace corvane
