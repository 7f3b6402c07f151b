// The attribution engine: what decides which of the user's projects and tasks
// an active moment belongs to, and what it remembers between polls to keep
// the answer steady (the latch, the deliberation clocks, the pin and its
// challenger, pending place hints, suggested places, the dashboard dwell, the
// latest decision's evidence). It is held by value inside the monitor state
// and reached only under the monitor state's lock (for writing, unless an
// operation says it only reads); it has no lock of its own and keeps nothing
// on disk. Instants are milliseconds of the monotonic clock
// (Clock::monotonic_ms); every duration rule compares whole elapsed seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "attribution/attribution_outcome.h"
#include "attribution/attribution_records.h"
#include "attribution/calendar_date.h"
#include "attribution/calibration_state.h"
#include "attribution/decision_evidence.h"
#include "attribution/engine_parts.h"
#include "attribution/semantic_lookup.h"
#include "work_context/app_ctx.h"
#include "work_context/work_context.h"

namespace corvane {

// At most this many pending place hints are kept; a new one evicts the
// lightest.
inline constexpr size_t MAX_PENDING_SIGNALS = 64;
// Each poll on the same place adds this to its hint's weight (one poll's
// worth of seconds).
inline constexpr uint64_t PENDING_SIGNAL_STEP = 5;
// At most this many places remember when a suggestion was last shown there.
inline constexpr size_t MAX_SUGGESTED_PLACES = 64;
// A challenger that the user answered by pinning again is not raised for this long.
inline constexpr int64_t CHALLENGE_HOLD_OFF_MS = 1'800'000;
// Looking at the dashboard this long counts as dwelling on what it shows.
inline constexpr int64_t DWELL_SECS = 20;

struct PinnedTask {
  std::string task_id;
  std::string kind;  // "task" or "subtask"
  std::optional<std::string> title;
  std::optional<std::string> project_id;
  CalendarDate day;  // the pin holds for this day only

  bool operator==(const PinnedTask&) const = default;
};

// A task that decisions keep booking while another one is pinned.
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
  std::string signal_type;   // "domain" or "app"
  std::string signal_value;  // trimmed, lower-cased
  uint64_t weight = 0;       // seconds seen

  bool operator==(const PendingAttributionSignal&) const = default;
};

// When a suggestion was last shown for a place (a site or a program).
struct SuggestedPlace {
  std::string place;
  MonotonicMs at = 0;

  bool operator==(const SuggestedPlace&) const = default;
};

struct AttributionEngine {
  bool enabled = true;
  // The semantic channel's switch beside the calibration; the calibration's
  // own copy is `calibration.ai_layer`. Both always hold the same value.
  bool semantic_enabled = true;
  CalibrationState calibration;
  std::vector<AttributionSignal> confirmed_signals;
  DecisionEvidence last_evidence;
  // What the latest poll decided; the activity record is built from it.
  MatchFields match_fields;
  std::optional<PinnedTask> pinned_task;
  std::optional<PinChallenge> pin_challenge;
  std::optional<ChallengeHoldOff> challenge_hold_off;
  std::optional<Latch> latch;
  std::optional<MonotonicMs> latch_refreshed_at;
  std::optional<SwitchClock> switch_clock;
  std::optional<DeliberationClock> latch_clock;
  std::optional<DeliberationClock> suggestion_clock;
  // Lets `suggestion_clock` survive one poll without a proposal.
  bool suggestion_grace = false;
  std::optional<HostDrift> host_drift;
  std::optional<MonotonicMs> last_tick_at;
  std::vector<PendingAttributionSignal> pending_signals;  // at most MAX_PENDING_SIGNALS
  std::vector<SuggestedPlace> suggested_places;           // at most MAX_SUGGESTED_PLACES
  std::optional<AppCtx> app_context;
  std::optional<MonotonicMs> dwell_since;
  bool dwell_reached = false;
  // The semantic index's builder and queries; the loaded embeddings unless a
  // test puts stand-ins here.
  SemanticLookup semantic = loaded_semantic_lookup();
  // Receives each calibration's note; the monitor hands it to the
  // diagnostics recorder. Empty: the note goes nowhere.
  std::function<void(std::string_view note)> record_note;
};

// Uncalibrated (shipped thresholds), nothing pinned, latched or pending,
// attribution and the semantic channel on.
AttributionEngine new_attribution_engine();

// Writes both copies of the semantic channel's switch.
void set_semantic_enabled(AttributionEngine& engine, bool on);

// Recalibrates on the workspace (with a semantic index only while the
// semantic channel is on), then drops the latch, clocks, pin, challenger and
// stored match that name no task of it.
void apply_work_context(AttributionEngine& engine, std::span<const TaskCtx> tasks,
                        std::span<const ProjectCtx> projects, CalendarDate today);

// Off also forgets the session (as reset_attribution_session); on changes
// nothing else.
void enable_attribution(AttributionEngine& engine, bool on);

// Forgets what the engine holds about the current run of monitoring: pin,
// latch, clocks, challenger, pending hints, dwell and the stored match. The
// calibration, the confirmed signals, the switches, the held app context and
// the suggested places stay.
void reset_attribution_session(AttributionEngine& engine);

// Pins `task_id` (kind "subtask" only for exactly "subtask"), or unpins when
// it is none. Every call drops the challenger, the latch and its clocks, the
// pending hints and the stored match; pinning the pinned task again while a
// challenger stands holds that challenger off for 30 minutes. Runs whether
// attribution is on or off.
void apply_pinned_task(AttributionEngine& engine, const std::optional<std::string>& task_id,
                       const std::optional<std::string>& task_title,
                       const std::optional<std::string>& project_id,
                       const std::optional<std::string>& entity_type, CalendarDate today,
                       MonotonicMs now);

void apply_app_context(AttributionEngine& engine, std::optional<AppCtx> context);

// The pending hint of greatest weight (reads only); the hints stay.
std::optional<PendingAttributionSignal> strongest_attribution_signal(
    const AttributionEngine& engine);

// Decides where the foreground place belongs and turns the stream of
// decisions into a steady match; called once per active poll outside manual
// mode. `own_window`: the foreground window is the program's own dashboard.
void attribute_foreground(AttributionEngine& engine, std::string_view title, std::string_view host,
                          std::string_view section, std::string_view app, bool own_window,
                          CalendarDate today, MonotonicMs now);

// Runs the dwell timer while attribution is on and the dashboard has the
// focus; dwelling on the latched task in the dashboard keeps the latch alive.
void track_dwell(AttributionEngine& engine, bool dashboard_focused, MonotonicMs now);

// The attribution half of the activity record for the current moment: the
// pin, what the dashboard shows, or what the latest poll decided. May drop an
// expired latch.
AttributionOutcome attribute_in_app_surface(AttributionEngine& engine, std::string_view timer_state,
                                            bool manual_mode, MonotonicMs now);

// Reads only.
DecisionEvidence latest_decision_evidence(const AttributionEngine& engine);

}  // namespace corvane
