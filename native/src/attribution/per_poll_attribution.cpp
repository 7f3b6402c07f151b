// One active poll of the engine: the decision core judges the place, and the
// latch, switch and suggestion clocks turn the stream of single decisions into
// a steady match. A booking is shown only once it has held for a while and
// then latches, carrying over to other programs and to pages of the same
// site; a latch moves to another task only after a longer while; a
// suggestion is shown after a short while, a nominated one at most once an
// hour per place; a task booked while another is pinned challenges the pin.
#include <string>
#include <variant>

#include "attribution/attribution_engine.h"
#include "attribution/decision_core.h"
#include "attribution/domain_match.h"
#include "attribution/engine_steps.h"
#include "attribution/match_builders.h"
#include "attribution/place_checks.h"
#include "text/lower.h"
#include "text/trim.h"

namespace corvane {
namespace {

// A pause between polls longer than this (a sleep) restarts deliberation.
constexpr int64_t kGapSecs = 30;
constexpr int64_t kSwitchSecs = 120;
constexpr int64_t kHostDriftSecs = 30;

class Poll {
 public:
  Poll(AttributionEngine& engine, std::string_view host, std::string_view app, MonotonicMs now)
      : e_(engine), host_(text::to_lower(text::trim(host))), app_(app), now_(now) {}

  const std::string& host() const { return host_; }

  MatchFields operator()(const SilentDecision&);
  MatchFields operator()(const BookDecision& booked);
  MatchFields operator()(const Suggestion& suggestion);

 private:
  MatchFields carried_match() const;
  void apply_grace();
  void challenge_pin(const BookDecision& booked);
  std::string latched_host();
  MatchFields latch_on(const BookDecision& booked, std::string host);
  std::optional<std::string> nominated_place() const;

  AttributionEngine& e_;
  const std::string host_;  // trimmed, lower-cased
  std::string_view app_;
  const MonotonicMs now_;
};

// A latch carries to every program that is not a browser, and in browsers
// only to pages of its own site.
MatchFields Poll::carried_match() const {
  if (!e_.latch) return empty_match();
  if (!host_.empty())
    return same_site(host_, e_.latch->host) ? latched_match(*e_.latch) : empty_match();
  return is_browser(app_) ? empty_match() : latched_match(*e_.latch);
}

// A running suggestion survives one poll without a proposal and is dropped
// on the second.
void Poll::apply_grace() {
  if (!e_.suggestion_clock || e_.suggestion_grace) {
    e_.suggestion_clock.reset();
    e_.suggestion_grace = false;
    return;
  }
  e_.suggestion_grace = true;
}

void Poll::challenge_pin(const BookDecision& booked) {
  if (!e_.pinned_task) return;
  const auto& hold_off = e_.challenge_hold_off;
  const bool held_off = hold_off && hold_off->id == booked.entity_id && now_ < hold_off->until;
  if (held_off || e_.pinned_task->task_id == booked.entity_id) {
    e_.pin_challenge.reset();
    return;
  }
  if (!e_.pin_challenge || e_.pin_challenge->id != booked.entity_id) {
    e_.pin_challenge = PinChallenge{booked.entity_id, booked.entity_title, now_, 1};
    return;
  }
  ++e_.pin_challenge->count;
  e_.pin_challenge->label = booked.entity_title;
}

// The latch's site when its task is booked again: a page of another site
// takes over only after it has held for 30 s.
std::string Poll::latched_host() {
  const std::string& current = e_.latch->host;
  if (host_.empty()) return current;
  if (current.empty() || same_site(host_, current)) {
    e_.host_drift.reset();
    return current.empty() ? host_ : current;
  }
  if (!e_.host_drift || !same_site(e_.host_drift->host, host_)) {
    e_.host_drift = HostDrift{host_, now_};
    return current;
  }
  if (elapsed_secs(e_.host_drift->since, now_) < kHostDriftSecs) return current;
  e_.host_drift.reset();
  return host_;
}

MatchFields Poll::latch_on(const BookDecision& b, std::string host) {
  e_.latch = Latch{b.entity_id, b.entity_title, b.entity_kind, b.project_id, std::move(host)};
  e_.switch_clock.reset();
  e_.latch_refreshed_at = now_;
  return booked_match(b.entity_id, b.entity_title, b.project_id, b.entity_kind, b.score, b.reason);
}

MatchFields Poll::operator()(const BookDecision& b) {
  challenge_pin(b);
  if (!e_.latch) {
    auto& clock = e_.latch_clock;
    if (!clock || clock->key != b.entity_id) {
      clock = DeliberationClock{b.entity_id, now_, 1};
      return empty_match();
    }
    ++clock->count;
    if (clock->count < LATCH_POLLS || elapsed_secs(clock->since, now_) < LATCH_SECS) {
      return empty_match();
    }
    clock.reset();
    return latch_on(b, host_);
  }
  if (e_.latch->entity_id == b.entity_id) return latch_on(b, latched_host());
  auto& clock = e_.switch_clock;
  if (!clock || clock->key != b.entity_id) {
    clock = SwitchClock{b.entity_id, now_};
    return carried_match();
  }
  if (elapsed_secs(clock->since, now_) < kSwitchSecs) return carried_match();
  return latch_on(b, host_);
}

// Where a nominated suggestion is remembered: the site, or the program.
std::optional<std::string> Poll::nominated_place() const {
  if (!host_.empty()) {
    if (is_local_host(host_)) return std::nullopt;
    const std::string_view domain = registrable_domain(host_);
    if (domain.empty()) return std::nullopt;
    return std::string(domain);
  }
  if (is_browser(app_)) return std::nullopt;
  std::string program = text::to_lower(text::trim(app_));
  if (program.empty()) return std::nullopt;
  return program;
}

MatchFields Poll::operator()(const Suggestion& s) {
  e_.pin_challenge.reset();
  e_.switch_clock.reset();
  e_.latch_clock.reset();
  if (e_.latch) {
    e_.suggestion_clock.reset();
    return carried_match();
  }
  std::optional<std::string> place;
  std::string key;
  if (!s.nominated) {
    key = s.project_id + "|" + s.alt_project_id.value_or("");
  } else {
    place = nominated_place();
    if (!place) {
      apply_grace();
      return empty_match();
    }
    key = s.project_id + "|nom|" + *place;
  }
  e_.suggestion_grace = false;
  // A nominated suggestion still on screen stays; otherwise it waits an hour
  // after it was last shown for this place.
  const bool fresh =
      !place || in_suggestion_run(e_, key, *place, now_) || !recently_suggested(e_, *place, now_);

  auto& clock = e_.suggestion_clock;
  if (!clock || clock->key != key) {
    clock = DeliberationClock{key, now_, 1};
    return empty_match();
  }
  ++clock->count;
  if (clock->count < SUGGESTION_POLLS || elapsed_secs(clock->since, now_) < SUGGESTION_SECS ||
      !fresh) {
    return empty_match();
  }
  if (place) stamp_suggested_place(e_, *place, now_);
  return suggested_match(s);
}

MatchFields Poll::operator()(const SilentDecision&) {
  e_.pin_challenge.reset();
  e_.switch_clock.reset();
  e_.latch_clock.reset();
  apply_grace();
  return carried_match();
}

}  // namespace

void attribute_foreground(AttributionEngine& engine, std::string_view title, std::string_view host,
                          std::string_view section, std::string_view app, bool own_window,
                          CalendarDate today, MonotonicMs now) {
  if (!engine.enabled) return;
  check_latch_lifetime(engine, now);
  check_pin_day(engine, today);
  // While the user looks at the dashboard, the in-app surface speaks; nothing
  // is collected or decided.
  if (own_window) {
    engine.last_tick_at = now;
    engine.switch_clock.reset();
    engine.latch_clock.reset();
    engine.suggestion_clock.reset();
    engine.pin_challenge.reset();
    engine.match_fields = engine.latch ? latched_match(*engine.latch) : empty_match();
    return;
  }
  if (engine.last_tick_at && elapsed_secs(*engine.last_tick_at, now) > kGapSecs) {
    if (engine.switch_clock) engine.switch_clock->since = now;
    for (auto* clock : {&engine.latch_clock, &engine.suggestion_clock}) {
      if (!*clock) continue;
      (*clock)->since = now;
      (*clock)->count = 0;
    }
    engine.pin_challenge.reset();
  }
  engine.last_tick_at = now;

  Poll poll(engine, host, app, now);
  if (!engine.pinned_task && !engine.latch) {
    if (!is_local_host(poll.host())) note_pending_signal(engine, "domain", poll.host());
    if (!is_browser(app)) note_pending_signal(engine, "app", app);
  }
  DecisionEvidence evidence;
  const AttributionDecision decision =
      decide_attribution(engine.calibration, title, host, section, app, today,
                         engine.confirmed_signals, evidence, engine.semantic);
  engine.last_evidence = std::move(evidence);
  engine.match_fields = std::visit(poll, decision);
}

}  // namespace corvane
