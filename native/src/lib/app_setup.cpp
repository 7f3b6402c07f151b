#include "lib/app_setup.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "classifier/ml/model_store.h"
#include "classifier/semantic/artifact_cell.h"
#include "common/log.h"
#include "lib/core_services.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

// A worker thread the program cannot run without: failing to start one ends
// the program.
std::shared_ptr<std::thread> spawn(std::function<void()> body) {
  try {
    return std::make_shared<std::thread>(std::move(body));
  } catch (const std::system_error& e) {
    log_line(std::string("failed to spawn thread: ") + e.what());
    std::abort();
  }
}

}  // namespace

void start_session_monitor(CoreServices& services, const std::function<void(CoreServices&)>& body,
                           std::function<void()> end) {
  if (services.session_monitor_started.exchange(true)) return;
  if (!body) return;
  std::shared_ptr<std::thread> thread = spawn([body, &services] { body(services); });
  services.workers.add(kSessionNoticesName, [thread, end = std::move(end)] {
    if (end) end();
    if (thread->joinable()) thread->join();
  });
}

void app_setup(CoreServices& services, const SetupWorkers& workers) {
  // Without a data folder nothing is saved: the current folder is no place
  // for the user's corrections and window titles.
  Result<fs::path> data_dir = services.shell.app_data_dir();
  if (data_dir) {
    services.session_log.open(services.files, *data_dir, services.clock);
  } else {
    log_line("[corvane] no data folder, nothing is saved: " + data_dir.error());
  }

  // The artifact loads when the attribution first needs it, on that worker
  // thread; the note follows then.
  SessionRecorder& recorder = services.session_log;
  const auto note_loaded = [&recorder](bool loaded) {
    recorder.record_note(std::string("semantic artifact loaded = ") + (loaded ? "true" : "false") +
                         "   (if false, the veto never runs)");
  };
  if (Result<fs::path> resources = services.shell.resource_dir(); resources) {
    recorder.record_note("resource_dir = " + resources->string());
    semantic::init_semantic_artifact(*resources, note_loaded);
  } else {
    recorder.record_note("resource_dir FAILED: " + resources.error());
    note_loaded(false);
  }

  MonitorState state = data_dir ? build_monitor_state(services.files, *data_dir / "classifier")
                                : build_monitor_state_with_model(unsaved_ml_model());
  // Each calibration's outcome goes into the diagnostics while recording is on.
  state.engine.record_note = [&recorder](std::string_view note) { recorder.record_note(note); };
  MonitorHandle monitor = make_monitor_handle(std::move(state));

  if (workers.start_resume_watcher) {
    services.workers.add(kResumeWatcherName, workers.start_resume_watcher(services, monitor));
  }
  start_session_monitor(services, workers.session_window, workers.end_session_window);
  if (workers.start_topmost_watch) {
    services.workers.add(kTopmostWatchName, workers.start_topmost_watch(services));
  }
  if (workers.start_url_capture) {
    services.workers.add(kAddressCaptureName, workers.start_url_capture(services));
  }

  services.monitor = std::move(monitor);
}

}  // namespace corvane
