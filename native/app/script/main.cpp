// corvane-script: the native core on the fake platform, for tests and
// acceptance checks. It reads one JSON request per line on standard input and
// writes JSON lines on standard output, in order: the answer of each request,
// every event the core emits and every diagnostic line it writes. It starts
// like the desktop program, through the setup hook, with the fake platform's
// sensing in place of the real one. Virtual time moves only when a request
// says so, and a task started by a request runs to its end before the next
// line is read, so a script's output is the same on every run (given a fresh
// data folder: the learned model is trained into it at the first start).
// Everything runs on the main thread, which also stands in for the UI thread.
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

#include "common/json_read.h"
#include "common/json_write.h"
#include "common/log.h"
#include "common/result.h"
#include "lib/app_setup.h"
#include "lib/core_services.h"
#include "lib/dispatcher.h"
#include "platform/fake/fake_platform.h"
#include "session_window/session_state.h"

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
  ScriptSession(FakePlatform& platform, Dispatcher& dispatcher, LineWriter& out)
      : platform_(platform), dispatcher_(dispatcher), out_(out) {}

  void handle_line(std::string_view line) {
    Status st = handle_request(line);
    if (!st) out_.write("{\"error\":" + json_text("bad input line: " + st.error()) + "}");
    // Whatever a request started runs to its end at the present virtual time.
    platform_.scheduler.run_until_idle();
  }

 private:
  Status handle_request(std::string_view line) {
    const Json request = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (request.is_discarded()) return make_error("not valid JSON");
    if (!request.is_object()) return make_error("not a JSON object");
    if (request.contains("invoke")) return invoke(request);
    if (request.size() != 1) return make_error("expected exactly one request key");
    const std::string& key = request.begin().key();
    const Json& value = request.begin().value();
    if (key == "fake") return fake(value);
    if (key == "lock") return lock(value);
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
        changes.push_back(
            [this, window = *got] { platform_.foreground.set_foreground_window(window); });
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
      } else if (key == "window_geometry") {
        if (!v.is_object()) return make_error(key + ": " + json_read::invalid_type(v, "a map"));
        changes.push_back([this, geometry = v] { platform_.window_geometry = geometry; });
      } else {
        return make_error("fake: unknown key `" + key + "`");
      }
    }
    for (auto& change : changes) change();
    ok();
    return {};
  }

  Status lock(const Json& v) {
    auto locked = read_key("lock", json_read::boolean(v));
    if (!locked) return std::move(locked).take_error();
    SESSION_LOCKED.store(*locked);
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

  void ok() { out_.write(R"({"ok":true})"); }

  FakePlatform& platform_;
  Dispatcher& dispatcher_;
  LineWriter& out_;
};

constexpr const char* kUsage =
    "usage: corvane-script [--data-dir DIR] [--resource-dir DIR] < requests.jsonl\n";

int run(int argc, char** argv) {
  FakePlatform platform;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const bool has_value = i + 1 < argc;
    if (flag == "--data-dir" && has_value) {
      platform.shell.set_app_data_dir(argv[++i]);
    } else if (flag == "--resource-dir" && has_value) {
      platform.shell.set_resource_dir(argv[++i]);
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }

  LineWriter out;
  set_log_sink([&out](std::string_view line) { out.write("{\"log\":" + json_text(line) + "}"); });
  platform.shell.set_emit_listener([&out](const EmittedEvent& event) {
    out.write("{\"event\":" + json_text(event.name) + ",\"payload\":" + event.payload_json + "}");
  });

  CoreServices services{platform.clock, platform.scheduler, platform.shell};
  services.idle = &platform.idle;
  services.foreground = &platform.foreground;
  services.desktop = &platform.desktop;
  app_setup(services);
  platform.scheduler.run_until_idle();
  Dispatcher dispatcher(services);
  ScriptSession session(platform, dispatcher, out);

  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    session.handle_line(line);
  }

  // Nothing may write through the sink once `out` is gone.
  set_log_sink({});
  platform.shell.set_emit_listener({});
  return 0;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) { return corvane::run(argc, argv); }
