// Monitoring control: start and stop, the user's overrides, the AI layer and
// the latest activity on demand.
#include <algorithm>

#include "activity_monitor/activity_record.h"
#include "activity_monitor/local_time.h"
#include "activity_monitor/monitor_commands.h"
#include "activity_monitor/monitor_loop.h"
#include "activity_monitor/url_capture_state.h"
#include "attribution/seen_places.h"
#include "common/log.h"

namespace corvane {
namespace {

constexpr const char* kNull = "null";

const char* bool_text(bool b) { return b ? "true" : "false"; }

}  // namespace

bool url_capture_wanted(const MonitorState& s, bool session_locked) {
  if (!s.running || s.manual_mode || s.break_override || session_locked) return false;
  if (s.attribution_enabled == AttributionSwitch::on) return true;
  return std::any_of(s.context.tenant_rules.begin(), s.context.tenant_rules.end(),
                     [](const TenantRule& rule) { return rule.match_type == "domain"; });
}

std::string start_activity_monitor(const MonitorPlatform& platform, const MonitorHandle& state) {
  const std::optional<uint64_t> generation =
      state->write([&platform](MonitorState& s) -> std::optional<uint64_t> {
        if (s.running) return std::nullopt;
        s.running = true;
        ++s.loop_generation;
        platform.url_capture.set_active(url_capture_wanted(s, platform.session.locked()));
        return s.loop_generation;
      });
  if (generation) spawn_monitor_loop(platform, state, *generation);
  return kNull;
}

std::string stop_activity_monitor(const MonitorPlatform& platform, const MonitorHandle& state) {
  UrlCaptureState& capture = platform.url_capture;
  state->write([&capture](MonitorState& s) {
    s.running = false;
    s.break_override = false;
    reset_attribution_session(s.engine);
    capture.set_active(false);
    clear_seen_places();
  });
  return kNull;
}

std::string get_current_activity(const MonitorHandle& state, const Clock& clock) {
  return state->write([&](MonitorState& s) -> std::string {
    if (!s.last_result) return kNull;
    const ClassificationResult& last = *s.last_result;
    ActivityRecord record;
    record.category = last.label;
    record.timer_state = s.last_timer_state.value_or(last.label);
    record.confidence = last.confidence;
    record.source = last.source;
    record.reason = last.reason;
    record.attribution =
        attribute_in_app_surface(s.engine, record.timer_state, s.manual_mode, clock.monotonic_ms());
    if (s.last_window) {
      record.window_title = s.last_window->title;
      record.app_name = s.last_window->app;
    }
    return write_activity_record(record);
  });
}

std::string set_manual_mode(const MonitorPlatform& platform, const MonitorHandle& state,
                            bool enabled) {
  state->write([&](MonitorState& s) {
    // Leaving manual mode makes the next active poll classify afresh.
    if (s.manual_mode && !enabled) s.last_window.reset();
    s.manual_mode = enabled;
    if (enabled) s.engine.pin_challenge.reset();
    log_line(std::string("[MONITOR] Manual mode: ") + bool_text(enabled));
    platform.url_capture.set_active(url_capture_wanted(s, platform.session.locked()));
  });
  return kNull;
}

std::string set_break_override(const MonitorPlatform& platform, const MonitorHandle& state,
                               bool enabled) {
  state->write([&](MonitorState& s) {
    s.break_override = enabled;
    log_line(std::string("[MONITOR] Break override: ") + bool_text(enabled));
    platform.url_capture.set_active(url_capture_wanted(s, platform.session.locked()));
  });
  return kNull;
}

std::string set_ml_enabled(const MonitorHandle& state, const Clock& clock, bool enabled) {
  state->write([&](MonitorState& s) {
    s.ml_enabled = enabled;
    if (enabled != s.engine.semantic_enabled) {
      set_semantic_enabled(s.engine, enabled);
      apply_work_context(s.engine, s.context.tasks, s.context.projects,
                         employee_today(s.context, clock));
    }
    log_line(std::string("[MONITOR] AI layer enabled: ") + bool_text(enabled) +
             " (classifier + semantic channel)");
  });
  return kNull;
}

}  // namespace corvane
