// corvane-script: the native core on the fake platform, for tests and
// acceptance checks. It reads one JSON request per line on standard input and
// writes JSON lines on standard output, in order: the answer of each request,
// every event the core emits and every diagnostic line it writes. It starts
// like the desktop program, through the setup hook, with the fake platform's
// sensing in place of the real one. Virtual time moves only when a request
// says so, and a task started by a request runs to its end before the next
// line is read, so a script's output is the same on every run (given a fresh
// data folder: the learned model is trained into it at the first start).
// Without --data-dir the data folder is a fresh one under $TMPDIR, removed at
// exit: a run never leaves files behind, least of all in the current folder.
// Everything runs on the main thread, which also stands in for the UI thread.
//
// The fake desktop: {"fake":{"window_geometry":[...]}} lists every window from
// the bottom of the stack to the top ({"handle", "label" for ours, "pid",
// "program", "x", "y", "width", "height" and the flags "visible", "minimised",
// "maximised", "above", "cloaked", "click_through"}); the focused window is the
// handle of {"fake":{"foreground":...}}. Each pin of a window into the
// always-on-top band prints {"pinned":HANDLE}. {"session_notice":"lock"}
// ("unlock", "other") delivers a notice of the session, where {"lock":true}
// only sets the flag. {"fake":{"web_views":["main"]}} gives our windows web
// views; {"web_process_failed":{"label":"main","kind":1}} fails one's web
// process, {"web_page_loaded":"main"} finishes a load, and each reload prints
// {"reloaded":LABEL}.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/log.h"
#include "common/result.h"
#include "lib/app_setup.h"
#include "lib/core_services.h"
#include "lib/dispatcher.h"
#include "lib/window_workers.h"
#include "platform/fake/fake_platform.h"
#include "script_requests.h"
#include "script_session.h"

namespace corvane {
namespace {

using script::json_text;
using script::LineWriter;
using script::ScriptSession;

// A fresh private folder under the system's temporary folder, removed with
// everything in it when the run ends.
class TemporaryDataFolder {
 public:
  static Result<TemporaryDataFolder> create() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return make_error("no temporary folder: " + ec.message());
    std::string pattern = (base / "corvane-script-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      return make_error("cannot create a data folder in " + base.string() + ": " +
                        std::error_code(errno, std::generic_category()).message());
    }
    return TemporaryDataFolder(pattern);
  }

  TemporaryDataFolder(TemporaryDataFolder&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
  }
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(TemporaryDataFolder&&) = delete;
  ~TemporaryDataFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  explicit TemporaryDataFolder(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

constexpr const char* kUsage =
    "usage: corvane-script [--data-dir DIR] [--resource-dir DIR] < requests.jsonl\n";

int run(int argc, char** argv) {
  FakePlatform platform;
  bool data_dir_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const bool has_value = i + 1 < argc;
    if (flag == "--data-dir" && has_value) {
      platform.shell.set_app_data_dir(argv[++i]);
      data_dir_given = true;
    } else if (flag == "--resource-dir" && has_value) {
      platform.shell.set_resource_dir(argv[++i]);
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }

  // Declared before everything that may still write into it.
  std::optional<TemporaryDataFolder> temporary_data;
  if (!data_dir_given) {
    Result<TemporaryDataFolder> made = TemporaryDataFolder::create();
    if (!made) {
      std::fputs(("corvane-script: " + made.error() + "\n").c_str(), stderr);
      return 1;
    }
    temporary_data.emplace(std::move(made).value());
    platform.shell.set_app_data_dir(temporary_data->path());
  }

  LineWriter out;
  set_log_sink([&out](std::string_view line) { out.write("{\"log\":" + json_text(line) + "}"); });
  platform.shell.set_emit_listener([&out](const EmittedEvent& event) {
    out.write("{\"event\":" + json_text(event.name) + ",\"payload\":" + event.payload_json + "}");
  });
  platform.windows.set_pin_listener(
      [&out](uint64_t handle) { out.write("{\"pinned\":" + std::to_string(handle) + "}"); });

  CoreServices services{platform.clock, platform.scheduler, platform.shell, platform.files};
  services.idle = &platform.idle;
  services.foreground = &platform.foreground;
  services.desktop = &platform.desktop;
  services.windows = &platform.windows;
  services.monitors = &platform.monitors;
  services.web_views = &platform.web_views;
  // No session thread here: the session's notices come as requests. The
  // address capture takes its turns on the scheduler, as in the program.
  app_setup(services, window_workers(services, {nullptr, &platform.address}));
  platform.scheduler.run_until_idle();
  Dispatcher dispatcher(services);
  ScriptSession session(platform, services, dispatcher, out);

  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    session.handle_line(line);
  }

  // Nothing may write through the sink once `out` is gone.
  set_log_sink({});
  platform.shell.set_emit_listener({});
  platform.windows.set_pin_listener({});
  return 0;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) { return corvane::run(argc, argv); }
