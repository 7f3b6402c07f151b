#include "script_session.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "common/json_parse.h"
#include "lib/window_workers.h"

namespace corvane::script {
namespace {

// The calls of a script come from the timer window, as most calls do.
constexpr const char* kCallingWindow = "main";

}  // namespace

void ScriptSession::handle_line(std::string_view line) {
  Status st = handle_request(line);
  if (!st) out_.write("{\"error\":" + json_text("bad input line: " + st.error()) + "}");
  // Whatever a request started runs to its end at the present virtual time.
  platform_.scheduler.run_until_idle();
}

Status ScriptSession::handle_request(std::string_view line) {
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

Status ScriptSession::invoke(const Json& request) {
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

Status ScriptSession::fake(const Json& settings) {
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

Status ScriptSession::session_notice(const Json& v) {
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

Status ScriptSession::web_process_failed(const Json& v) {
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

Status ScriptSession::web_page_loaded(const Json& v) {
  auto label = read_key("web_page_loaded", json_read::text(v));
  if (!label) return std::move(label).take_error();
  FakeWebView* view = platform_.web_views.view(*label);
  if (view == nullptr) return make_error("web_page_loaded: no web view `" + *label + "`");
  ok();
  view->finish_load();
  return {};
}

void ScriptSession::set_web_views(const std::vector<std::string>& labels) {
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

Status ScriptSession::lock(const Json& v) {
  auto locked = read_key("lock", json_read::boolean(v));
  if (!locked) return std::move(locked).take_error();
  services_.session.set_locked(*locked);
  ok();
  return {};
}

Status ScriptSession::advance_ms(const Json& v) {
  auto ms = read_ms("advance_ms", v);
  if (!ms) return std::move(ms).take_error();
  platform_.scheduler.advance(*ms);
  ok();
  return {};
}

Status ScriptSession::wall_ms(const Json& v) {
  auto ms = read_ms("wall_ms", v);
  if (!ms) return std::move(ms).take_error();
  platform_.clock.set_wall_ms(*ms);
  ok();
  return {};
}

Status ScriptSession::tz_offset_minutes(const Json& v) {
  auto minutes = read_key("tz_offset_minutes", json_read::i32(v));
  if (!minutes) return std::move(minutes).take_error();
  platform_.clock.set_local_offset_minutes(*minutes);
  ok();
  return {};
}

void ScriptSession::set_windows(const std::vector<ScriptWindow>& windows) {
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

}  // namespace corvane::script
