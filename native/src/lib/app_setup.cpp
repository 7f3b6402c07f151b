#include "lib/app_setup.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "classifier/semantic/artifact_cell.h"
#include "common/log.h"
#include "lib/core_services.h"
#include "session_log/session_recorder.h"

namespace corvane {

namespace fs = std::filesystem;

OnceCell<CoreServices*> APP_HANDLE;

namespace {

// A worker thread the program cannot run without: failing to start one ends
// the program.
void spawn_detached(std::function<void()> body) {
  try {
    std::thread(std::move(body)).detach();
  } catch (const std::system_error& e) {
    log_line(std::string("failed to spawn thread: ") + e.what());
    std::abort();
  }
}

}  // namespace

void start_session_monitor(CoreServices& services, const std::function<void(CoreServices&)>& body) {
  if (!APP_HANDLE.set(&services)) return;
  if (!body) return;
  spawn_detached([body, &services] { body(services); });
}

void app_setup(CoreServices& services, const SetupWorkers& workers) {
  Result<fs::path> data_dir = services.shell.app_data_dir();
  const fs::path app_data = data_dir ? *data_dir : fs::path(".");
  const fs::path model_folder = app_data / "classifier";

  open_session_log(app_data, services.clock);

  // The artifact loads when the attribution first needs it, on that worker
  // thread; the note follows then.
  const auto note_loaded = [](bool loaded) {
    record_note(std::string("semantic artifact loaded = ") + (loaded ? "true" : "false") +
                "   (if false, the veto never runs)");
  };
  if (Result<fs::path> resources = services.shell.resource_dir(); resources) {
    record_note("resource_dir = " + resources->string());
    semantic::init_semantic_artifact(*resources, note_loaded);
  } else {
    record_note("resource_dir FAILED: " + resources.error());
    note_loaded(false);
  }

  MonitorHandle monitor = make_monitor_handle(build_monitor_state(model_folder));

  if (workers.start_resume_watcher) workers.start_resume_watcher(services, monitor);
  start_session_monitor(services, workers.session_window);
  if (workers.start_topmost_watch) workers.start_topmost_watch(services);
  if (workers.start_url_capture) workers.start_url_capture(services);

  services.monitor = std::move(monitor);
}

void reset_setup_state_for_test() {
  APP_HANDLE.reset_for_test();
}

}  // namespace corvane
