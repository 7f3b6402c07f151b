#include "script_requests.h"

#include <limits>
#include <utility>

#include "common/json_write.h"

namespace corvane::script {
namespace {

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

constexpr json_read::Field<WebFailure> kWebFailureFields[] = {
    {"label", true, true, &json_read::into<WebFailure, &WebFailure::label, &json_read::text>},
    {"kind", false, false,
     &json_read::into<WebFailure, &WebFailure::kind, &json_read::optional_of<&json_read::i32>>},
};
constexpr json_read::RecordShape<WebFailure> kWebFailureShape{
    "a web process failure", "a web process failure with 2 elements", kWebFailureFields};

}  // namespace

std::string json_text(std::string_view s) {
  std::string out;
  append_json_string(out, s);
  return out;
}

Result<ForegroundWindowInfo> read_foreground(const Json& v) {
  return json_read::record(v, kForegroundShape);
}

Result<MonitorRect> read_monitor(const Json& v) { return json_read::record(v, kMonitorShape); }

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

}  // namespace corvane::script
