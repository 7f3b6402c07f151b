#include "attribution/attribution_engine.h"

#include <algorithm>

namespace corvane {
namespace {

// What every end of a session or of attribution forgets alike.
void forget_session(AttributionEngine& engine) {
  engine.pinned_task.reset();
  engine.pin_challenge.reset();
  engine.challenge_hold_off.reset();
  engine.pending_signals.clear();
  engine.dwell_since.reset();
  engine.dwell_reached = false;
}

}  // namespace

AttributionEngine new_attribution_engine() {
  AttributionEngine engine;
  engine.calibration = uncalibrated_state();
  set_semantic_enabled(engine, true);
  return engine;
}

void set_semantic_enabled(AttributionEngine& engine, bool on) {
  engine.semantic_enabled = on;
  engine.calibration.ai_layer = on;
}

void apply_work_context(AttributionEngine&, std::span<const TaskCtx>, std::span<const ProjectCtx>,
                        CalendarDate) {
  // The engine keeps the shipped thresholds until it calibrates on a workspace.
}

void enable_attribution(AttributionEngine& engine, bool on) {
  engine.enabled = on;
  if (!on) forget_session(engine);
}

void reset_attribution_session(AttributionEngine& engine) { forget_session(engine); }

void apply_pinned_task(AttributionEngine& engine, const std::optional<std::string>& task_id,
                       const std::optional<std::string>& task_title,
                       const std::optional<std::string>& project_id,
                       const std::optional<std::string>& entity_type, CalendarDate today,
                       MonotonicMs now) {
  const bool repin = engine.pinned_task && task_id && *task_id == engine.pinned_task->task_id;
  if (engine.pin_challenge && repin) {
    engine.challenge_hold_off = ChallengeHoldOff{engine.pin_challenge->id, now + CHALLENGE_HOLD_OFF_MS};
  } else {
    engine.challenge_hold_off.reset();
  }
  engine.pin_challenge.reset();
  engine.pending_signals.clear();
  if (!task_id) {
    engine.pinned_task.reset();
    return;
  }
  const bool subtask = entity_type && *entity_type == "subtask";
  engine.pinned_task = PinnedTask{*task_id, subtask ? "subtask" : "task", task_title, project_id,
                                  today, std::nullopt};
}

void apply_app_context(AttributionEngine& engine, std::optional<AppCtx> context) {
  engine.app_context = std::move(context);
}

std::optional<PendingAttributionSignal> strongest_attribution_signal(
    const AttributionEngine& engine) {
  const auto& signals = engine.pending_signals;
  const auto best = std::max_element(
      signals.begin(), signals.end(),
      [](const auto& a, const auto& b) { return a.weight < b.weight; });
  if (best == signals.end()) return std::nullopt;
  return *best;
}

void attribute_foreground(AttributionEngine&, std::string_view, std::string_view, std::string_view,
                          std::string_view, bool, CalendarDate, MonotonicMs) {
  // Until the engine decides places, every poll leaves its state as it was.
}

void track_dwell(AttributionEngine& engine, bool dashboard_focused, MonotonicMs now) {
  if (!engine.enabled || !dashboard_focused) {
    engine.dwell_since.reset();
    engine.dwell_reached = false;
    return;
  }
  if (!engine.dwell_since) engine.dwell_since = now;
  if (now - *engine.dwell_since >= DWELL_MS) engine.dwell_reached = true;
}

AttributionOutcome attribute_in_app_surface(AttributionEngine&, std::string_view, bool,
                                            MonotonicMs) {
  // Nothing is matched, pinned or open in the dashboard that the outcome could
  // report until the engine decides places.
  return empty_attribution_outcome();
}

DecisionEvidence latest_decision_evidence(const AttributionEngine& engine) {
  return engine.last_evidence;
}

}  // namespace corvane
