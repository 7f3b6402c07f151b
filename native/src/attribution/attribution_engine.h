// The attribution engine: what decides which of the user's projects and tasks
// an active moment belongs to, and what it remembers between polls (the pin
// and its challenger, pending place hints, the dashboard dwell, the latest
// decision's evidence). It is held by value inside the monitor state and
// reached only under the monitor state's lock (for writing, unless an
// operation says it only reads); it has no lock of its own. Instants are
// milliseconds of the monotonic clock (Clock::monotonic_ms).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "attribution/attribution_outcome.h"
#include "attribution/calendar_date.h"
#include "attribution/calibration_state.h"
#include "session_log/decision_evidence.h"
#include "work_context/app_ctx.h"
#include "work_context/work_context.h"

namespace corvane {

using MonotonicMs = int64_t;

// At most this many pending place hints are kept; a new one evicts the
// lightest.
inline constexpr size_t MAX_PENDING_SIGNALS = 64;
// Each sighting of the same place adds this to its hint's weight.
inline constexpr uint32_t PENDING_SIGNAL_STEP = 5;
// A challenger that the user answered by pinning again is not raised for this long.
inline constexpr int64_t CHALLENGE_HOLD_OFF_MS = 1'800'000;
// Looking at the dashboard this long counts as dwelling on what it shows.
inline constexpr int64_t DWELL_MS = 20'000;

struct PinnedTask {
  std::string task_id;
  std::string kind;  // "task" or "subtask"
  std::optional<std::string> title;
  std::optional<std::string> project_id;
  CalendarDate day;  // the pin holds for this day only
  std::optional<MonotonicMs> seen_at;

  bool operator==(const PinnedTask&) const = default;
};

struct PinChallenge {
  std::string id;
  std::string label;
  MonotonicMs since = 0;
  uint32_t count = 0;

  bool operator==(const PinChallenge&) const = default;
};

struct ChallengeHoldOff {
  std::string id;
  MonotonicMs until = 0;

  bool operator==(const ChallengeHoldOff&) const = default;
};

struct PendingAttributionSignal {
  std::string signal_type;  // "domain" or "app"
  std::string signal_value;
  uint32_t weight = 0;

  bool operator==(const PendingAttributionSignal&) const = default;
};

struct AttributionEngine {
  bool enabled = true;
  // The semantic channel's switch beside the calibration; the calibration's
  // own copy is `calibration.ai_layer`. Both always hold the same value.
  bool semantic_enabled = true;
  CalibrationState calibration;
  std::vector<AttributionSignal> confirmed_signals;
  std::optional<PinnedTask> pinned_task;
  std::optional<PinChallenge> pin_challenge;
  std::optional<ChallengeHoldOff> challenge_hold_off;
  std::vector<PendingAttributionSignal> pending_signals;
  std::optional<AppCtx> app_context;
  std::optional<MonotonicMs> dwell_since;
  bool dwell_reached = false;
  DecisionEvidence last_evidence;
};

// Uncalibrated (shipped thresholds), nothing pinned or pending, attribution
// and the semantic channel on.
AttributionEngine new_attribution_engine();

// Writes both copies of the semantic channel's switch.
void set_semantic_enabled(AttributionEngine& engine, bool on);

// Recalibrates on the workspace; a pin that names no task of it is dropped.
void apply_work_context(AttributionEngine& engine, std::span<const TaskCtx> tasks,
                        std::span<const ProjectCtx> projects, CalendarDate today);

// Off also forgets the pin, its challenger and hold-off, the pending hints and
// the dwell; the held app context stays. On changes nothing else.
void enable_attribution(AttributionEngine& engine, bool on);

// Forgets what the engine holds about the current run of monitoring; the
// calibration, the switches and the held app context stay.
void reset_attribution_session(AttributionEngine& engine);

// Pins `task_id` (kind "subtask" only for exactly "subtask"), or unpins when
// it is none. Every call drops the challenger and the pending hints; pinning
// the pinned task again holds the challenger off for 30 minutes.
void apply_pinned_task(AttributionEngine& engine, const std::optional<std::string>& task_id,
                       const std::optional<std::string>& task_title,
                       const std::optional<std::string>& project_id,
                       const std::optional<std::string>& entity_type, CalendarDate today,
                       MonotonicMs now);

void apply_app_context(AttributionEngine& engine, std::optional<AppCtx> context);

// The pending hint of greatest weight (reads only); the hints stay.
std::optional<PendingAttributionSignal> strongest_attribution_signal(
    const AttributionEngine& engine);

// Decides where the foreground place belongs; called once per active poll
// outside manual mode.
void attribute_foreground(AttributionEngine& engine, std::string_view title, std::string_view host,
                          std::string_view section, std::string_view app, bool own_window,
                          CalendarDate today, MonotonicMs now);

// Runs the dwell timer while attribution is on and the dashboard has the focus.
void track_dwell(AttributionEngine& engine, bool dashboard_focused, MonotonicMs now);

// The attribution half of the activity record for the current moment.
AttributionOutcome attribute_in_app_surface(AttributionEngine& engine, std::string_view timer_state,
                                            bool manual_mode, MonotonicMs now);

// Reads only.
DecisionEvidence latest_decision_evidence(const AttributionEngine& engine);

}  // namespace corvane
