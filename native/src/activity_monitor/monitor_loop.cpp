#include "activity_monitor/monitor_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "activity_monitor/activity_record.h"
#include "activity_monitor/local_time.h"
#include "activity_monitor/shift_hours.h"
#include "activity_monitor/url_capture_state.h"
#include "attribution/seen_places.h"
#include "classifier/fingerprint.h"
#include "common/log.h"
#include "session_log/node_key.h"
#include "text/utf8.h"

namespace corvane {
namespace {

constexpr size_t kLoggedTitleChars = 60;

// What a loop keeps from one poll to the next besides the shared state.
struct LoopRun {
  MonitorPlatform platform;
  MonitorHandle state;
  uint64_t generation = 0;
  bool was_locked = false;
};

// The moment as the rules and the foreground read it, before classification.
struct PollRead {
  ClassificationResult result;
  std::string window_title;
  std::string app_name;
  std::optional<ForegroundWindow> window;  // set only when a window was seen
  bool own_window = false;                 // the window is our dashboard
};

ClassificationResult fixed_result(std::string label, std::string source, std::string reason,
                                  float confidence) {
  return ClassificationResult{std::move(label), std::move(source), std::move(reason), confidence};
}

PollRead fixed_outcome(ClassificationResult result, std::string title, std::string app) {
  return PollRead{std::move(result), std::move(title), std::move(app), std::nullopt, false};
}

std::string inactivity_reason(uint64_t threshold) {
  return "no input \u2265 " + std::to_string(threshold) + "s";
}

std::string leading_chars(std::string_view s, size_t count) {
  size_t pos = 0;
  for (size_t i = 0; i < count && pos < s.size(); ++i) text::next_scalar(s, pos);
  return std::string(s.substr(0, pos));
}

std::string two_decimals(float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

// The classifier's view of the window in the stored context. The context's
// lists are lent to it rather than copied (copying 400 tasks would cost more
// than the rest of a poll) and go back when it is destroyed; both live only
// inside one write step of the monitor state's lock. The context's digest
// goes with them, so that the cache key hashes only the window.
class LentInput {
 public:
  LentInput(const ForegroundWindow& window, WorkContext& context,
            std::optional<uint64_t>& context_digest, const Clock& clock)
      : context_(context) {
    const CivilTime local = local_now(clock);
    input_.title = window.title;
    input_.app = window.app;
    input_.exe_path = window.exe_path;
    input_.host = window.host.value_or("");
    input_.employee_role = context.employee_role;
    input_.department = context.department;
    input_.team = context.team;
    input_.seniority = context.seniority;
    input_.local_time = clock_text(local);
    input_.weekday = weekday_text(local);
    input_.shift_hours = context.shift_hours;
    input_.projects.swap(context.projects);
    input_.tasks.swap(context.tasks);
    input_.active_incidents.swap(context.active_incidents);
    input_.tenant_rules.swap(context.tenant_rules);
    if (!context_digest) context_digest = work_context_digest(input_);
    input_.context_digest = context_digest;
  }
  ~LentInput() {
    context_.projects.swap(input_.projects);
    context_.tasks.swap(input_.tasks);
    context_.active_incidents.swap(input_.active_incidents);
    context_.tenant_rules.swap(input_.tenant_rules);
  }
  LentInput(const LentInput&) = delete;
  LentInput& operator=(const LentInput&) = delete;

  const ClassificationInput& input() const { return input_; }

 private:
  WorkContext& context_;
  ClassificationInput input_;
};

// Step 7 apart from the rules: the foreground window with what the address
// capture read for it, and whether it is our own dashboard.
PollRead read_foreground(const MonitorPlatform& platform) {
  std::optional<ForegroundWindow> window = detect_foreground_window(platform.foreground);
  if (!window) return fixed_outcome(fixed_result("productive", "none", "no window", 0.0f), "", "");
  CapturedPlace place = platform.url_capture.last_captured(window->handle);
  window->host = std::move(place.host);
  window->section = std::move(place.section);
  const std::optional<uint64_t> dashboard = platform.shell.native_window_handle("dashboard");
  PollRead read;
  read.window_title = window->title;
  read.app_name = window->app;
  read.own_window = dashboard && *dashboard == window->handle;
  read.window = std::move(window);
  return read;
}

bool window_changed(const std::optional<ForegroundWindow>& last, const ForegroundWindow& now) {
  if (!last) return true;
  return last->title != now.title || last->app != now.app || last->host != now.host;
}

// Step 8: the label of a poll with a foreground window.
void label_window(LoopRun& run, PollRead& read, bool was_inactive) {
  const ForegroundWindow& window = *read.window;
  const Clock& clock = run.platform.clock;
  run.state->write([&](MonitorState& s) {
    if (s.manual_mode) {
      read.result = fixed_result(s.manual_state, "manual", "manual mode", 1.0f);
      s.last_window = window;
      s.last_result = read.result;
      return;
    }
    const CalendarDate today = employee_today(s.context, clock);
    const std::string host = window.host.value_or("");
    const std::string section = window.section.value_or("");
    if (!window_changed(s.last_window, window) && !was_inactive) {
      attribute_foreground(s.engine, window.title, host, section, window.app, read.own_window,
                           today, clock.monotonic_ms());
      read.result = s.last_result.value_or(fixed_result("productive", "unchanged", "", 0.0f));
      return;
    }
    log_line(std::string("[MONITOR] ") + (was_inactive ? "Activity resumed" : "Window changed") +
             " \u2192 App: '" + window.app + "', Title: '" +
             leading_chars(window.title, kLoggedTitleChars) + "'");
    {
      const LentInput lent(window, s.context, s.context_digest, clock);
      read.result =
          classify_cached(s.ml_enabled ? *s.classifier_ml : *s.classifier_rules, lent.input());
    }
    log_line("[MONITOR] Result: label='" + read.result.label + "', source='" + read.result.source +
             "', confidence=" + two_decimals(read.result.confidence) + ", why='" +
             read.result.reason + "'");
    attribute_foreground(s.engine, window.title, host, section, window.app, read.own_window, today,
                         clock.monotonic_ms());
    s.last_window = window;
    s.last_result = read.result;
  });
}

std::string timer_state_for(const MonitorState& s, const std::string& label, const Clock& clock) {
  const WorkContext& c = s.context;
  if (c.track_all_day) return label;
  const bool outside =
      c.shift_hours.empty() ||
      is_outside_shift_hours(c.shift_hours, c.employee_tz_offset_minutes.has_value(),
                             c.employee_tz_offset_minutes.value_or(0), clock);
  if (!outside) return label;
  return label == "productive" ? "overtime" : "off_work";
}

// What step 10 hands on to the diagnostics record and the event.
struct PollClose {
  AttributionOutcome outcome;
  std::string title, host, section, app;
  DecisionMode decision = DecisionMode::silent;
  std::optional<std::string> target;
  DecisionEvidence evidence;
  bool focus_transition = false;
};

PollClose close_poll(LoopRun& run, const PollRead& read, const std::string& timer_state) {
  PollClose close;
  const Clock& clock = run.platform.clock;
  run.state->write([&](MonitorState& s) {
    s.last_result = read.result;
    s.last_timer_state = timer_state;
    const bool dashboard_focus = !s.manual_mode && read.window && read.own_window;
    const MonotonicMs now = clock.monotonic_ms();
    track_dwell(s.engine, dashboard_focus, now);
    close.outcome = attribute_in_app_surface(s.engine, timer_state, s.manual_mode, now);
    // The remembered window: during a break or inactivity still the last
    // active one, until an unlock clears it.
    if (s.last_window) {
      close.title = s.last_window->title;
      close.host = s.last_window->host.value_or("");
      close.section = s.last_window->section.value_or("");
      close.app = s.last_window->app;
    }
    if (!s.manual_mode) {
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(s.poll_interval);
      note_seen_place(close.host, close.app, static_cast<uint64_t>(seconds.count()));
    }
    std::string node_key = make_node_key(close.host, close.section, close.app, close.title);
    close.focus_transition = !s.last_node_key || *s.last_node_key != node_key;
    close.evidence = latest_decision_evidence(s.engine);
    if (close.outcome.match_source == "suggest") {
      close.decision = DecisionMode::suggest;
      close.target = close.outcome.suggested_project_id;
    } else if (close.outcome.matched_entity_id) {
      close.decision = DecisionMode::book;
      close.target = close.outcome.matched_entity_id;
    }
    if (close.decision != DecisionMode::silent) s.last_decision_node_key = node_key;
    s.last_node_key = std::move(node_key);
  });
  return close;
}

// One poll; the interval until the next, or none when this loop ends.
std::optional<std::chrono::milliseconds> poll_once(LoopRun& run) {
  const MonitorPlatform& platform = run.platform;

  // 1. Monitoring on, and this the live loop.
  std::optional<std::chrono::milliseconds> interval =
      run.state->read([&](const MonitorState& s) -> std::optional<std::chrono::milliseconds> {
        if (!s.running || s.loop_generation != run.generation) return std::nullopt;
        return s.poll_interval;
      });
  if (!interval) return std::nullopt;

  // 2-4. Input idleness, the lock flag and its self-heal, the unlock.
  const uint64_t idle_secs = platform.idle.idle_seconds();
  bool locked = platform.session.locked();
  if (locked && idle_secs < STALE_LOCK_MAX_IDLE_SECS && platform.desktop.desktop_reachable()) {
    log_line("[MONITOR] SESSION_LOCKED stale (input + reachable desktop) \u2014 self-healing");
    platform.session.set_locked(false);
    locked = false;
  }
  if (run.was_locked && !locked) run.state->write([](MonitorState& s) { s.last_window.reset(); });
  run.was_locked = locked;

  // 5-6. What the rules compare with.
  struct Rules {
    bool was_inactive;
    uint64_t idle_threshold;
    uint64_t break_threshold;
    bool break_override;
  };
  const Rules rules = run.state->read([](const MonitorState& s) {
    const bool was_inactive =
        s.last_result && (s.last_result->label == "break" || s.last_result->label == "idle");
    const uint64_t idle = s.context.idle_threshold_secs.value_or(DEFAULT_IDLE_THRESHOLD_SECS);
    const uint64_t brk =
        std::max(s.context.break_threshold_secs.value_or(DEFAULT_BREAK_THRESHOLD_SECS), idle);
    return Rules{was_inactive, idle, brk, s.break_override};
  });

  // 7-8. The first rule that applies.
  PollRead read;
  if (rules.break_override) {
    read = fixed_outcome(fixed_result("break", "manual", "user-initiated break", 1.0f), "On break",
                         "User");
  } else if (locked) {
    read = fixed_outcome(fixed_result("break", "session-lock", "workstation locked", 1.0f),
                         "Workstation locked", "System");
  } else if (idle_secs >= rules.break_threshold) {
    read = fixed_outcome(
        fixed_result("break", "inactivity", inactivity_reason(rules.break_threshold), 1.0f),
        "No activity", "System");
  } else if (idle_secs >= rules.idle_threshold) {
    read = fixed_outcome(
        fixed_result("idle", "inactivity", inactivity_reason(rules.idle_threshold), 1.0f),
        "No activity", "System");
  } else {
    read = read_foreground(platform);
    if (read.window) label_window(run, read, rules.was_inactive);
  }

  // 9. The timer state.
  const std::string timer_state = run.state->read(
      [&](const MonitorState& s) { return timer_state_for(s, read.result.label, platform.clock); });

  // 10. Attribution of our own surfaces, the tally, the node key, the decision.
  PollClose close = close_poll(run, read, timer_state);

  // 11-12. With no lock held: the diagnostics record and the event.
  platform.session_log.record_poll(
      PollRecord{close.title, close.host, close.section, close.app, close.decision, close.target,
                 close.evidence, platform.idle.idle_seconds() * 1000, close.focus_transition});
  ActivityRecord record{
      read.result.label,  timer_state,       read.result.confidence, read.result.source,
      read.result.reason, read.window_title, read.app_name,          std::move(close.outcome)};
  platform.shell.emit("activity-classified", write_activity_record(record));
  return interval;
}

void schedule_poll(std::shared_ptr<LoopRun> run, std::chrono::milliseconds delay) {
  Scheduler& scheduler = run->platform.scheduler;
  Task poll = [run]() mutable {
    const std::optional<std::chrono::milliseconds> next = poll_once(*run);
    if (next) schedule_poll(std::move(run), *next);
  };
  if (delay.count() <= 0) {
    scheduler.post(std::move(poll));
    return;
  }
  scheduler.post_after(delay.count(), std::move(poll));
}

}  // namespace

void spawn_monitor_loop(const MonitorPlatform& platform, MonitorHandle state, uint64_t generation) {
  auto run = std::make_shared<LoopRun>(LoopRun{platform, std::move(state), generation, false});
  schedule_poll(std::move(run), std::chrono::milliseconds(0));
}

}  // namespace corvane
