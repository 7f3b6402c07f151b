#include "attribution/attribution_engine.h"

#include <algorithm>
#include <unordered_set>

#include "attribution/calibration.h"
#include "attribution/match_builders.h"

namespace corvane {
namespace {

// Entity ids of the current calibration, for the checks after a new
// workspace arrives.
class KnownEntities {
 public:
  explicit KnownEntities(const CalibrationState& state) {
    for (const Entity& e : state.entities) {
      ids_.insert(e.id);
      projects_.insert(e.project_id);
    }
  }
  bool has(const std::string& id) const { return ids_.contains(id); }
  bool has_project(const std::string& id) const { return projects_.contains(id); }

 private:
  std::unordered_set<std::string> ids_;
  std::unordered_set<std::string> projects_;
};

bool keeps_stored_match(const MatchFields& m, const KnownEntities& known) {
  if (m.match_level == "task" || m.match_level == "subtask") {
    return !m.matched_entity_id || known.has(*m.matched_entity_id);
  }
  if (m.match_source == "suggest") {
    return std::any_of(m.suggest_candidate_ids.begin(), m.suggest_candidate_ids.end(),
                       [&](const std::string& id) { return known.has(id); });
  }
  return true;
}

// Each check runs on what the earlier ones left.
void drop_what_is_gone(AttributionEngine& e) {
  const KnownEntities known(e.calibration);
  if (e.latch && !known.has(e.latch->entity_id)) {
    e.latch.reset();
    e.switch_clock.reset();
    e.host_drift.reset();
    e.latch_refreshed_at.reset();
  }
  if (e.switch_clock && !known.has(e.switch_clock->key)) e.switch_clock.reset();
  if (e.latch_clock && !known.has(e.latch_clock->key)) e.latch_clock.reset();
  if (e.suggestion_clock) {
    const std::string& key = e.suggestion_clock->key;
    if (!known.has_project(key.substr(0, key.find('|')))) e.suggestion_clock.reset();
  }
  if (e.pinned_task && !known.has(e.pinned_task->task_id)) {
    e.pinned_task.reset();
    e.pin_challenge.reset();
    e.challenge_hold_off.reset();
    e.match_fields = empty_match();
  }
  if (e.pin_challenge && !known.has(e.pin_challenge->id)) e.pin_challenge.reset();
  if (!keeps_stored_match(e.match_fields, known)) e.match_fields = empty_match();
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

void apply_work_context(AttributionEngine& engine, std::span<const TaskCtx> tasks,
                        std::span<const ProjectCtx> projects, CalendarDate today) {
  CalibrationHooks hooks;
  hooks.build_index = engine.semantic.build_index;
  hooks.record_note = engine.record_note;
  engine.calibration = calibrate_thresholds(tasks, projects, today, engine.semantic_enabled, hooks);
  drop_what_is_gone(engine);
}

void enable_attribution(AttributionEngine& engine, bool on) {
  engine.enabled = on;
  if (!on) reset_attribution_session(engine);
}

void reset_attribution_session(AttributionEngine& engine) {
  engine.pinned_task.reset();
  engine.latch.reset();
  engine.switch_clock.reset();
  engine.latch_clock.reset();
  engine.suggestion_clock.reset();
  engine.pin_challenge.reset();
  engine.challenge_hold_off.reset();
  engine.host_drift.reset();
  engine.latch_refreshed_at.reset();
  engine.last_tick_at.reset();
  engine.dwell_since.reset();
  engine.dwell_reached = false;
  engine.pending_signals.clear();
  engine.match_fields = empty_match();
}

DecisionEvidence latest_decision_evidence(const AttributionEngine& engine) {
  return engine.last_evidence;
}

}  // namespace corvane
