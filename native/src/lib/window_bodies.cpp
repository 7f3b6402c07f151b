#include "lib/window_bodies.h"

#include <optional>
#include <string>

#include "common/json_write.h"
#include "crash_recovery/credential_autofill.h"
#include "crash_recovery/webview_crash_recovery.h"
#include "lib/core_services.h"
#include "lib/window_workers.h"
#include "topmost/assert_topmost.h"
#include "topmost/timer_auto_hide.h"

namespace corvane {
namespace {

const std::string kNull = "null";

Result<std::string> null_or_error(Status st) {
  if (!st) return std::move(st).take_error();
  return kNull;
}

}  // namespace

Result<std::string> assert_topmost_body(CoreServices& services, const CommandArgs& args) {
  assert_topmost(window_platform(services), std::get<uint32_t>(args[0]),
                 std::get<uint64_t>(args[1]), std::get<bool>(args[2]));
  return kNull;
}

Result<std::string> arm_webview_crash_recovery_body(CoreServices& services,
                                                    const CommandArgs& args) {
  const std::string& label = std::get<std::string>(args[0]);
  if (services.web_views == nullptr) return make_error(webview_not_found(label));
  return null_or_error(arm_webview_crash_recovery(*services.web_views, services.armed_webviews,
                                                  services.clock, label));
}

Result<std::string> enable_webview_credential_autofill_body(CoreServices& services,
                                                            const CommandArgs& args) {
  const std::string& label = std::get<std::string>(args[0]);
  if (services.web_views == nullptr) return make_error(webview_not_found(label));
  return null_or_error(enable_webview_credential_autofill(*services.web_views, label));
}

Result<std::string> should_timer_be_hidden_body(CoreServices& services, const CommandArgs&) {
  const std::optional<bool> hide = should_hide_timer(window_platform(services));
  if (!hide) return kNull;
  return std::string(*hide ? "true" : "false");
}

Result<std::string> get_foreground_monitor_rect_body(CoreServices& services, const CommandArgs&) {
  const std::optional<MonitorRect> rect = foreground_monitor_rect(window_platform(services));
  if (!rect) return kNull;
  JsonWriter w;
  w.begin_object()
      .key("x")
      .i64(rect->x)
      .key("y")
      .i64(rect->y)
      .key("width")
      .i64(rect->width)
      .key("height")
      .i64(rect->height)
      .end_object();
  return w.take();
}

}  // namespace corvane
