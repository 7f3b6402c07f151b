// The match fields of the activity record: the pin wins, then what the user
// has been looking at in the program's own dashboard, then what the latest
// poll decided, with the flag that tells the front end a booking or a
// suggestion is still being weighed.
#include <string>

#include "attribution/attribution_engine.h"
#include "attribution/engine_steps.h"
#include "attribution/match_builders.h"

namespace corvane {
namespace {

// A challenger must have been booked this often over this long.
constexpr uint32_t kChallengePolls = 10;
constexpr int64_t kChallengeSecs = 180;
constexpr float kCertain = 1.0f;

MatchFields pinned_match(const AttributionEngine& e, bool manual_mode, MonotonicMs now) {
  const PinnedTask& pin = *e.pinned_task;
  MatchFields m;
  m.match_level = pin.kind;
  m.match_source = "pin";
  m.match_reason = "pinned by user";
  m.match_confidence = kCertain;
  m.matched_entity_id = pin.task_id;
  m.matched_entity_label = pin.title;
  m.matched_project_id = pin.project_id;
  const auto& challenger = e.pin_challenge;
  if (!manual_mode && challenger && challenger->count >= kChallengePolls &&
      elapsed_secs(challenger->since, now) >= kChallengeSecs) {
    m.pin_challenge_id = challenger->id;
    m.pin_challenge_label = challenger->label;
  }
  return m;
}

MatchFields not_attributed_match() {
  MatchFields m;
  m.match_reason = "in-app surface not attributed";
  return m;
}

std::optional<std::string> project_of_entity(const AttributionEngine& e, const std::string& id) {
  for (const Entity& entity : e.calibration.entities) {
    if (entity.id == id) return entity.project_id;
  }
  return std::nullopt;
}

// None when the page shows nothing the in-app match can name.
std::optional<MatchFields> in_app_match(const AttributionEngine& e, const AppCtx& ctx) {
  if (ctx.mode != "entity" || !ctx.entity_type || !ctx.entity_id) return std::nullopt;
  const std::string& type = *ctx.entity_type;
  const bool task = type == "task" || type == "subtask";
  if (!task && type != "change" && type != "incident") return std::nullopt;
  MatchFields m;
  m.match_level = type;
  m.match_source = "app";
  m.match_reason = ctx.entity_label ? "open in app (" + type + ": " + *ctx.entity_label + ")"
                                    : "open in app (" + type + ")";
  m.match_confidence = kCertain;
  m.matched_entity_id = ctx.entity_id;
  m.matched_entity_label = ctx.entity_label;
  if (task)
    m.matched_project_id = ctx.project_id ? ctx.project_id : project_of_entity(e, *ctx.entity_id);
  return m;
}

bool deliberating(const AttributionEngine& e, MonotonicMs now) {
  const auto& suggestion = e.suggestion_clock;
  if (suggestion && (suggestion->count < SUGGESTION_POLLS ||
                     elapsed_secs(suggestion->since, now) < SUGGESTION_SECS)) {
    return true;
  }
  const auto& latch = e.latch_clock;
  return latch && (latch->count < LATCH_POLLS || elapsed_secs(latch->since, now) < LATCH_SECS);
}

}  // namespace

AttributionOutcome attribute_in_app_surface(AttributionEngine& engine, std::string_view timer_state,
                                            bool manual_mode, MonotonicMs now) {
  if (!engine.enabled || (timer_state != "productive" && timer_state != "overtime")) {
    return empty_match();
  }
  if (engine.pinned_task) return pinned_match(engine, manual_mode, now);
  if (manual_mode) return empty_match();
  if (engine.dwell_reached && engine.app_context) {
    if (engine.app_context->mode == "none") return not_attributed_match();
    if (auto m = in_app_match(engine, *engine.app_context)) return *std::move(m);
  }
  check_latch_lifetime(engine, now);
  MatchFields m = engine.match_fields;
  m.attribution_deliberating = m.match_source == "none" && deliberating(engine, now);
  return m;
}

}  // namespace corvane
