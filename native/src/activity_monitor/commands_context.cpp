// The work context and the feedback on attribution: the pushed context, the
// attribution switch, the pin, what the dashboard shows, the pending hint,
// the user's answer to a suggestion and the manual state.
#include "activity_monitor/activity_record.h"
#include "activity_monitor/local_time.h"
#include "activity_monitor/monitor_commands.h"
#include "activity_monitor/optional_form.h"
#include "activity_monitor/url_capture_state.h"
#include "classifier/fingerprint.h"
#include "common/log.h"

namespace corvane {
namespace {

constexpr const char* kNull = "null";

const char* bool_text(bool b) { return b ? "true" : "false"; }

AttributionSwitch switch_of(bool on) { return on ? AttributionSwitch::on : AttributionSwitch::off; }

void log_work_context(const WorkContext& c) {
  log_line("[MONITOR] Work context updated:");
  log_line("  role='" + c.employee_role + "', seniority='" + c.seniority + "', dept='" +
           c.department + "', team='" + c.team + "'");
  log_line("  shift='" + c.shift_hours + "', track_all_day=" + bool_text(c.track_all_day));
  log_line("  idle_threshold_secs=" + optional_form(c.idle_threshold_secs) +
           ", break_threshold_secs=" + optional_form(c.break_threshold_secs));
  log_line("  projects=" + std::to_string(c.projects.size()) +
           ", tasks=" + std::to_string(c.tasks.size()));
}

std::optional<UserAction> user_action_of(const std::string& action) {
  if (action == "confirm") return UserAction::confirm;
  if (action == "dismiss") return UserAction::dismiss;
  if (action == "reattribute") return UserAction::reattribute;
  return std::nullopt;
}

}  // namespace

std::string update_work_context(const MonitorPlatform& platform, const MonitorHandle& state,
                                WorkContext context) {
  // Cut before waiting for the lock: the cut bounds the recalibration done
  // under it and the context that every poll reads.
  if (context.projects.size() > MAX_CONTEXT_PROJECTS) context.projects.resize(MAX_CONTEXT_PROJECTS);
  if (context.tasks.size() > MAX_CONTEXT_TASKS) context.tasks.resize(MAX_CONTEXT_TASKS);
  state->write([&](MonitorState& s) {
    log_work_context(context);
    const CalendarDate today = employee_today(context, platform.clock);
    if (context.ml_enabled) {
      s.ml_enabled = *context.ml_enabled;
      set_semantic_enabled(s.engine, *context.ml_enabled);
    }
    apply_work_context(s.engine, context.tasks, context.projects, today);
    if (context.attribution_signals) s.engine.confirmed_signals = *context.attribution_signals;
    if (context.attribution_enabled) {
      if (*context.attribution_enabled != s.engine.enabled) {
        enable_attribution(s.engine, *context.attribution_enabled);
      }
      s.attribution_enabled = switch_of(*context.attribution_enabled);
    }
    s.context_digest = work_context_digest(context);
    s.context = std::move(context);
    clear_classification_cache(*s.classifier_ml);
    clear_classification_cache(*s.classifier_rules);
    platform.url_capture.set_active(url_capture_wanted(s, platform.session.locked()));
  });
  return kNull;
}

std::string set_attribution_enabled(const MonitorPlatform& platform, const MonitorHandle& state,
                                    bool enabled) {
  state->write([&](MonitorState& s) {
    enable_attribution(s.engine, enabled);
    s.attribution_enabled = switch_of(enabled);
    log_line(std::string("[MONITOR] Attribution enabled: ") + bool_text(enabled));
    platform.url_capture.set_active(url_capture_wanted(s, platform.session.locked()));
  });
  return kNull;
}

std::string set_pinned_task(const MonitorHandle& state, const Clock& clock,
                            const std::optional<std::string>& task_id,
                            const std::optional<std::string>& task_title,
                            const std::optional<std::string>& project_id,
                            const std::optional<std::string>& entity_type) {
  state->write([&](MonitorState& s) {
    log_line("[MONITOR] Pinned task: " + optional_form(task_id) + " (" +
             optional_form(entity_type) + ")");
    apply_pinned_task(s.engine, task_id, task_title, project_id, entity_type,
                      employee_today(s.context, clock), clock.monotonic_ms());
  });
  return kNull;
}

std::string set_app_context(const MonitorHandle& state, std::optional<AppCtx> context) {
  state->write([&](MonitorState& s) {
    const std::string shown =
        context ? "mode=" + context->mode + ", entity=" + optional_form(context->entity_type)
                : "cleared";
    log_line("[MONITOR] App context: " + shown);
    apply_app_context(s.engine, std::move(context));
  });
  return kNull;
}

std::string take_attribution_signal(const MonitorHandle& state) {
  const std::optional<PendingAttributionSignal> signal =
      state->read([](const MonitorState& s) { return strongest_attribution_signal(s.engine); });
  if (!signal) return kNull;
  return write_attribution_signal_reply(PendingSignal{signal->signal_type, signal->signal_value});
}

std::string record_attribution_action(const MonitorPlatform& platform, const MonitorHandle& state,
                                      const std::string& action,
                                      const std::optional<std::string>& target) {
  const std::optional<UserAction> user_action = user_action_of(action);
  if (!user_action) return kNull;
  const std::optional<std::string> node_key =
      state->read([](const MonitorState& s) { return s.last_decision_node_key; });
  if (node_key) platform.session_log.record_user_action(*node_key, *user_action, target);
  return kNull;
}

std::string set_manual_state(const MonitorHandle& state, const std::string& activity) {
  state->write([&](MonitorState& s) {
    log_line("[MONITOR] Manual state: " + activity);
    s.manual_state = activity;
  });
  return kNull;
}

}  // namespace corvane
