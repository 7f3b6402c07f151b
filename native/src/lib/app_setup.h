// The setup hook: where the native side's long-lived state and workers come
// into being, once per process, on the UI thread, when the shell's loop
// starts and before the first command is delivered. It resolves the folders,
// opens the diagnostics recorder, names where the embeddings are (they load
// when first needed, off the UI thread), builds the monitor
// state, starts the background workers and registers the state in
// CoreServices for the commands.
#pragma once

#include <functional>

#include "activity_monitor/monitor_state.h"
#include "lib/started_workers.h"

namespace corvane {

struct CoreServices;

// The long-lived workers that the hook starts, in this order. An empty
// function is a worker this build does not have; nothing is started for it.
// Each start answers what stops its worker, which the hook notes in the
// services' started workers (an empty stop notes nothing).
struct SetupWorkers {
  // A repeating task on the runtime, given the monitor state.
  std::function<WorkerStop(CoreServices&, const MonitorHandle&)> start_resume_watcher;
  // Body of the session-notification thread, and what makes it return
  // (called from another thread).
  std::function<void(CoreServices&)> session_window;
  std::function<void()> end_session_window;
  // A repeating task on the runtime.
  std::function<WorkerStop(CoreServices&)> start_topmost_watch;
  // Starts the address capture's turns on the runtime.
  std::function<WorkerStop(CoreServices&)> start_url_capture;
};

// The names under which the hook notes its workers, in their start order.
inline constexpr const char* kResumeWatcherName = "resume watcher";
inline constexpr const char* kSessionNoticesName = "session notices";
inline constexpr const char* kTopmostWatchName = "timer-bar watch";
inline constexpr const char* kAddressCaptureName = "address capture";

// Never fails: without a data folder nothing is saved (the learned model and
// the corrections live in memory, diagnostics cannot be turned on), a missing
// resource folder or embeddings leave the semantic veto off. Only a thread that cannot
// be started stops the program, with "failed to spawn thread: " and the
// system's error.
void app_setup(CoreServices& services, const SetupWorkers& workers = {});

// The first time only for `services`, starts the session-notification
// thread running `body` with them (none when it is empty) and notes it in
// their started workers: stopping it calls `end` and joins the thread.
void start_session_monitor(CoreServices& services, const std::function<void(CoreServices&)>& body,
                           std::function<void()> end = {});


}  // namespace corvane
