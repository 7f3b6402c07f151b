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
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/json_parse.h"
#include "common/json_read.h"
#include "common/json_write.h"
#include "common/log.h"
#include "common/result.h"
#include "lib/app_setup.h"
#include "lib/core_services.h"
#include "lib/dispatcher.h"
#include "lib/window_workers.h"
#include "platform/fake/fake_platform.h"

namespace corvane {
namespace {

using json_read::Json;

// The calls of a script come from the timer window, as most calls do.
constexpr const char* kCallingWindow = "main";

std::string json_text(std::string_view s) {
  std::string out;
  append_json_string(out, s);
  return out;
}

// Whole lines to standard output. Diagnostics may come from any thread, so a
// line is written under a lock and flushed at once: a driver that talks to
// the script line by line sees each answer as soon as it exists.
class LineWriter {
 public:
  void write(const std::string& line) {
    std::lock_guard<std::mutex> guard(mu_);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }

 private:
  std::mutex mu_;
};

// Reading a request's values: the strict readers, with the request key put in
// front of the reader's message.
template <typename T>
Result<T> read_key(std::string_view key, Result<T> got) {
  if (got) return got;
  return make_error(std::string(key) + ": " + got.error());
}

constexpr json_read::Field<ForegroundWindowInfo> kForegroundFields[] = {
    {"title", true, true,
     &json_read::into<ForegroundWindowInfo, &ForegroundWindowInfo::title, &json_read::text>},
    {"exe_path", true, true,
     &json_read::into<ForegroundWindowInfo, &ForegroundWindowInfo::exe_path, &json_read::text>},
    {"pid", true, true,
     &json_read::into<ForegroundWindowInfo, &ForegroundWindowInfo::pid, &json_read::u32>},
    {"handle", true, true,
     &json_read::into<ForegroundWindowInfo, &ForegroundWindowInfo::handle, &json_read::u64>},
};
constexpr json_read::RecordShape<ForegroundWindowInfo> kForegroundShape{
    "a foreground window", "a foreground window with 4 elements", kForegroundFields};

constexpr json_read::Field<MonitorRect> kMonitorFields[] = {
    {"x", true, true, &json_read::into<MonitorRect, &MonitorRect::x, &json_read::i32>},
    {"y", true, true, &json_read::into<MonitorRect, &MonitorRect::y, &json_read::i32>},
    {"width", true, true, &json_read::into<MonitorRect, &MonitorRect::width, &json_read::i32>},
    {"height", true, true, &json_read::into<MonitorRect, &MonitorRect::height, &json_read::i32>},
};
constexpr json_read::RecordShape<MonitorRect> kMonitorShape{"a monitor", "a monitor with 4 elements",
                                                            kMonitorFields};

Result<ForegroundWindowInfo> read_foreground(const Json& v) {
  return json_read::record(v, kForegroundShape);
}
Result<MonitorRect> read_monitor(const Json& v) { return json_read::record(v, kMonitorShape); }

// One window of the fake desktop. A window with a label is one of ours: the
// shell reports it under that label and, unless told otherwise, this process
// owns it.
struct ScriptWindow {
  uint64_t handle = 0;
  std::optional<std::string> label;
  std::optional<uint32_t> pid;
  std::optional<std::string> program;  // the image path of its process
  std::optional<int32_t> x, y, width, height;
  bool visible = true;
  bool minimised = false;
  bool maximised = false;
  bool above = false;
  bool cloaked = false;
  bool click_through = false;
};

template <auto Member>
constexpr json_read::Field<ScriptWindow> window_flag(std::string_view key) {
  return {key, false, false, &json_read::into<ScriptWindow, Member, &json_read::boolean>};
}
template <auto Member>
constexpr json_read::Field<ScriptWindow> window_edge(std::string_view key) {
  return {key, false, false,
          &json_read::into<ScriptWindow, Member, &json_read::optional_of<&json_read::i32>>};
}

constexpr json_read::Field<ScriptWindow> kWindowFields[] = {
    {"handle", true, true, &json_read::into<ScriptWindow, &ScriptWindow::handle, &json_read::u64>},
    {"label", false, false,
     &json_read::into<ScriptWindow, &ScriptWindow::label,
                      &json_read::optional_of<&json_read::text>>},
    {"pid", false, false,
     &json_read::into<ScriptWindow, &ScriptWindow::pid, &json_read::optional_of<&json_read::u32>>},
    {"program", false, false,
     &json_read::into<ScriptWindow, &ScriptWindow::program,
                      &json_read::optional_of<&json_read::text>>},
    window_edge<&ScriptWindow::x>("x"),
    window_edge<&ScriptWindow::y>("y"),
    window_edge<&ScriptWindow::width>("width"),
    window_edge<&ScriptWindow::height>("height"),
    window_flag<&ScriptWindow::visible>("visible"),
    window_flag<&ScriptWindow::minimised>("minimised"),
    window_flag<&ScriptWindow::maximised>("maximised"),
    window_flag<&ScriptWindow::above>("above"),
    window_flag<&ScriptWindow::cloaked>("cloaked"),
    window_flag<&ScriptWindow::click_through>("click_through"),
};
constexpr json_read::RecordShape<ScriptWindow> kWindowShape{"a window", "a window with 14 elements",
                                                            kWindowFields};

Result<ScriptWindow> read_window(const Json& v) {
  auto got = json_read::record(v, kWindowShape);
  if (!got) return got;
  const ScriptWindow& w = *got;
  const int edges = w.x.has_value() + w.y.has_value() + w.width.has_value() + w.height.has_value();
  if (edges != 0 && edges != 4) {
    return make_error("a window has all of x, y, width and height or none");
  }
  return got;
}

// A web process of our window `label` failed; `kind` none when unknown.
struct WebFailure {
  std::string label;
  std::optional<int32_t> kind;
};
constexpr json_read::Field<WebFailure> kWebFailureFields[] = {
    {"label", true, true, &json_read::into<WebFailure, &WebFailure::label, &json_read::text>},
    {"kind", false, false,
     &json_read::into<WebFailure, &WebFailure::kind, &json_read::optional_of<&json_read::i32>>},
};
constexpr json_read::RecordShape<WebFailure> kWebFailureShape{
    "a web process failure", "a web process failure with 2 elements", kWebFailureFields};

Result<WebFailure> read_web_failure(const Json& v) {
  return json_read::record(v, kWebFailureShape);
}

Result<int64_t> read_ms(std::string_view key, const Json& v) {
  auto got = read_key(key, json_read::u64(v));
  if (!got) return std::move(got).take_error();
  if (*got > static_cast<uint64_t>(std::numeric_limits<int64_t>::max() / 2)) {
    return make_error(std::string(key) + ": out of range");
  }
  return static_cast<int64_t>(*got);
}

class ScriptSession {
 public:
  ScriptSession(FakePlatform& platform, CoreServices& services, Dispatcher& dispatcher,
                LineWriter& out)
      : platform_(platform), services_(services), dispatcher_(dispatcher), out_(out) {}

  void handle_line(std::string_view line) {
    Status st = handle_request(line);
    if (!st) out_.write("{\"error\":" + json_text("bad input line: " + st.error()) + "}");
    // Whatever a request started runs to its end at the present virtual time.
    platform_.scheduler.run_until_idle();
  }

 private:
  Status handle_request(std::string_view line) {
    auto parsed = parse_json(line);
    if (!parsed) return std::move(parsed).take_error();
    const Json& request = *parsed;
    if (!request.is_object()) return make_error("not a JSON object");
    if (request.contains("invoke")) return invoke(request);
    if (request.size() != 1) return make_error("expected exactly one request key");
    const std::string& key = request.begin().key();
    const Json& value = request.begin().value();
    if (key == "fake") return fake(value);
    if (key == "lock") return lock(value);
    if (key == "session_notice") return session_notice(value);
    if (key == "web_process_failed") return web_process_failed(value);
    if (key == "web_page_loaded") return web_page_loaded(value);
    if (key == "advance_ms") return advance_ms(value);
    if (key == "wall_ms") return wall_ms(value);
    if (key == "tz_offset_minutes") return tz_offset_minutes(value);
    return make_error("unknown request `" + key + "`");
  }

  Status invoke(const Json& request) {
    for (auto it = request.begin(); it != request.end(); ++it) {
      if (it.key() != "invoke" && it.key() != "args") {
        return make_error("unknown key `" + it.key() + "` beside invoke");
      }
    }
    auto name = read_key("invoke", json_read::text(request["invoke"]));
    if (!name) return std::move(name).take_error();
    Json args = Json::object();
    if (auto it = request.find("args"); it != request.end()) {
      if (!it->is_object()) return make_error("args: " + json_read::invalid_type(*it, "a map"));
      args = *it;
    }
    LineWriter& out = out_;
    CommandCall call{*name, std::move(args), kCallingWindow, [&out](Result<std::string> reply) {
                       if (reply) {
                         out.write("{\"reply\":" + *reply + "}");
                         return;
                       }
                       out.write("{\"error\":" + json_text(reply.error()) + "}");
                     }};
    if (!dispatcher_.invoke(std::move(call))) out_.write("{\"refused\":" + json_text(*name) + "}");
    return {};
  }

  // Every setting is read before any is applied, so a bad line changes nothing.
  Status fake(const Json& settings) {
    if (!settings.is_object()) return make_error("fake: " + json_read::invalid_type(settings, "a map"));
    std::vector<std::function<void()>> changes;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
      const std::string& key = it.key();
      const Json& v = it.value();
      if (key == "idle_secs") {
        auto got = read_key(key, json_read::u64(v));
        if (!got) return std::move(got).take_error();
        changes.push_back([this, secs = *got] { platform_.idle.set_idle_seconds(secs); });
      } else if (key == "foreground") {
        auto got = read_key(key, json_read::optional_of<&read_foreground>(v));
        if (!got) return std::move(got).take_error();
        changes.push_back([this, window = *got] {
          platform_.foreground.set_foreground_window(window);
          platform_.windows.set_foreground_window(window ? std::optional<uint64_t>(window->handle)
                                                         : std::nullopt);
        });
      } else if (key == "address") {
        auto got = read_key(key, json_read::optional_of<&json_read::text>(v));
        if (!got) return std::move(got).take_error();
        changes.push_back([this, address = *got] { platform_.address.set_address(address); });
      } else if (key == "dashboard_handle") {
        auto got = read_key(key, json_read::optional_of<&json_read::u64>(v));
        if (!got) return std::move(got).take_error();
        changes.push_back([this, handle = *got] {
          platform_.shell.set_native_window_handle("dashboard", handle);
        });
      } else if (key == "desktop_reachable") {
        auto got = read_key(key, json_read::boolean(v));
        if (!got) return std::move(got).take_error();
        changes.push_back([this, on = *got] { platform_.desktop.set_desktop_reachable(on); });
      } else if (key == "monitors") {
        auto got = read_key(key, json_read::list_of<&read_monitor>(v));
        if (!got) return std::move(got).take_error();
        changes.push_back([this, list = *got] { platform_.monitors.set_monitors(list); });
      } else if (key == "web_views") {
        auto got = read_key(key, json_read::text_list(v));
        if (!got) return std::move(got).take_error();
        changes.push_back([this, labels = *got] { set_web_views(labels); });
      } else if (key == "web_view_hand_over_error") {
        auto got = read_key(key, json_read::optional_of<&json_read::text>(v));
        if (!got) return std::move(got).take_error();
        changes.push_back([this, error = *got] { platform_.web_views.set_hand_over_error(error); });
      } else if (key == "window_geometry") {
        auto got = read_key(key, json_read::list_of<&read_window>(v));
        if (!got) return std::move(got).take_error();
        changes.push_back([this, windows = *got] { set_windows(windows); });
      } else {
        return make_error("fake: unknown key `" + key + "`");
      }
    }
    for (auto& change : changes) change();
    ok();
    return {};
  }

  // A lock or unlock notice as the session delivers it, which the lock flag
  // alone (above) is not: it is logged, told to the front end and, on
  // unlock, brings the timer bar back on top.
  Status session_notice(const Json& v) {
    auto kind = read_key("session_notice", json_read::text(v));
    if (!kind) return std::move(kind).take_error();
    SessionNotice notice = SessionNotice::kOther;
    if (*kind == "lock") {
      notice = SessionNotice::kLock;
    } else if (*kind == "unlock") {
      notice = SessionNotice::kUnlock;
    } else if (*kind != "other") {
      return make_error("session_notice: expected lock, unlock or other");
    }
    deliver_session_notice(services_, notice);
    ok();
    return {};
  }

  Status web_process_failed(const Json& v) {
    auto failure = read_key("web_process_failed", read_web_failure(v));
    if (!failure) return std::move(failure).take_error();
    FakeWebView* view = platform_.web_views.view(failure->label);
    if (view == nullptr) {
      return make_error("web_process_failed: no web view `" + failure->label + "`");
    }
    ok();
    view->fail(failure->kind);
    return {};
  }

  Status web_page_loaded(const Json& v) {
    auto label = read_key("web_page_loaded", json_read::text(v));
    if (!label) return std::move(label).take_error();
    FakeWebView* view = platform_.web_views.view(*label);
    if (view == nullptr) return make_error("web_page_loaded: no web view `" + *label + "`");
    ok();
    view->finish_load();
    return {};
  }

  // Our windows' web views are exactly `labels`; one that stays keeps its
  // handlers. Each reload prints {"reloaded":LABEL}.
  void set_web_views(const std::vector<std::string>& labels) {
    for (const std::string& label : platform_.web_views.labels()) {
      if (std::find(labels.begin(), labels.end(), label) == labels.end()) {
        platform_.web_views.remove(label);
      }
    }
    for (const std::string& label : labels) {
      if (platform_.web_views.has_web_view(label)) continue;
      LineWriter& out = out_;
      platform_.web_views.add(label).on_reload = [&out, label] {
        out.write("{\"reloaded\":" + json_text(label) + "}");
      };
    }
  }

  Status lock(const Json& v) {
    auto locked = read_key("lock", json_read::boolean(v));
    if (!locked) return std::move(locked).take_error();
    services_.session.set_locked(*locked);
    ok();
    return {};
  }

  Status advance_ms(const Json& v) {
    auto ms = read_ms("advance_ms", v);
    if (!ms) return std::move(ms).take_error();
    platform_.scheduler.advance(*ms);
    ok();
    return {};
  }

  Status wall_ms(const Json& v) {
    auto ms = read_ms("wall_ms", v);
    if (!ms) return std::move(ms).take_error();
    platform_.clock.set_wall_ms(*ms);
    ok();
    return {};
  }

  Status tz_offset_minutes(const Json& v) {
    auto minutes = read_key("tz_offset_minutes", json_read::i32(v));
    if (!minutes) return std::move(minutes).take_error();
    platform_.clock.set_local_offset_minutes(*minutes);
    ok();
    return {};
  }

  void set_windows(const std::vector<ScriptWindow>& windows) {
    std::vector<FakeWindow> stack;
    for (const ScriptWindow& w : windows) {
      FakeWindow fake;
      fake.handle = w.handle;
      WindowState& st = fake.state;
      st.visible = w.visible;
      st.minimised = w.minimised;
      st.maximised = w.maximised;
      st.above = w.above;
      st.cloaked = w.cloaked;
      st.click_through = w.click_through;
      st.pid = w.pid.value_or(w.label ? static_cast<uint32_t>(getpid()) : 0);
      if (w.x) {
        st.rect = WindowRect{*w.x, *w.y, static_cast<int32_t>(int64_t{*w.x} + *w.width),
                             static_cast<int32_t>(int64_t{*w.y} + *w.height)};
      }
      if (w.program) platform_.windows.set_program_path(st.pid, *w.program);
      if (w.label) platform_.shell.set_native_window_handle(*w.label, w.handle);
      stack.push_back(fake);
    }
    platform_.windows.set_stack(std::move(stack));
  }

  void ok() { out_.write(R"({"ok":true})"); }

  FakePlatform& platform_;
  CoreServices& services_;
  Dispatcher& dispatcher_;
  LineWriter& out_;
};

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
