// The engine listening to the user: the pin, the app context the dashboard
// reports, the dwell on the dashboard, and the checks that end a pin at the
// end of its day and a latch nobody confirms any more.
#include <utility>

#include "attribution/attribution_engine.h"
#include "attribution/engine_steps.h"
#include "attribution/match_builders.h"

namespace corvane {

void apply_pinned_task(AttributionEngine& engine, const std::optional<std::string>& task_id,
                       const std::optional<std::string>& task_title,
                       const std::optional<std::string>& project_id,
                       const std::optional<std::string>& entity_type, CalendarDate today,
                       MonotonicMs now) {
  // Pinning the pinned task again is how the user turns a challenge down.
  const bool repin = engine.pinned_task && task_id && *task_id == engine.pinned_task->task_id;
  if (engine.pin_challenge && repin) {
    engine.challenge_hold_off =
        ChallengeHoldOff{engine.pin_challenge->id, now + CHALLENGE_HOLD_OFF_MS};
  } else {
    engine.challenge_hold_off.reset();
  }
  engine.pin_challenge.reset();
  engine.latch.reset();
  engine.switch_clock.reset();
  engine.latch_clock.reset();
  engine.suggestion_clock.reset();
  engine.host_drift.reset();
  engine.latch_refreshed_at.reset();
  engine.pending_signals.clear();
  engine.match_fields = empty_match();
  if (!task_id) {
    engine.pinned_task.reset();
    return;
  }
  const bool subtask = entity_type && *entity_type == "subtask";
  engine.pinned_task =
      PinnedTask{*task_id, subtask ? "subtask" : "task", task_title, project_id, today};
}

void apply_app_context(AttributionEngine& engine, std::optional<AppCtx> context) {
  engine.app_context = std::move(context);
}

void track_dwell(AttributionEngine& engine, bool dashboard_focused, MonotonicMs now) {
  if (!engine.enabled || !dashboard_focused) {
    engine.dwell_since.reset();
    engine.dwell_reached = false;
    return;
  }
  if (!engine.dwell_since) engine.dwell_since = now;
  engine.dwell_reached = elapsed_secs(*engine.dwell_since, now) >= DWELL_SECS;
  if (!engine.dwell_reached || !engine.app_context || !engine.latch) return;
  const AppCtx& ctx = *engine.app_context;
  const bool task_page = ctx.mode == "entity" && ctx.entity_type &&
                         (*ctx.entity_type == "task" || *ctx.entity_type == "subtask");
  // Looking at the latched task in the dashboard is working on it.
  if (task_page && ctx.entity_id == engine.latch->entity_id) engine.latch_refreshed_at = now;
}

void check_latch_lifetime(AttributionEngine& engine, MonotonicMs now) {
  if (!engine.latch) return;
  if (engine.latch_refreshed_at &&
      elapsed_secs(*engine.latch_refreshed_at, now) < LATCH_LIFETIME_SECS) {
    return;
  }
  engine.latch.reset();
  engine.switch_clock.reset();
  engine.host_drift.reset();
  engine.latch_refreshed_at.reset();
  if (engine.match_fields.match_source == "latch") engine.match_fields = empty_match();
}

void check_pin_day(AttributionEngine& engine, CalendarDate today) {
  if (!engine.pinned_task || engine.pinned_task->day == today) return;
  engine.pinned_task.reset();
  engine.pin_challenge.reset();
  engine.challenge_hold_off.reset();
}

}  // namespace corvane
