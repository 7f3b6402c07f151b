#include <gtest/gtest.h>

#include "attribution/attribution_engine.h"
#include "attribution/match_builders.h"
#include "attribution/test_workspace.h"

namespace corvane {
namespace {

using namespace corvane::testing;

const MatchFields kStored = booked_match("t4", "Warehouse sync", "p2", "task", 0.85f, "stored");

MatchFields in_app(const AppCtx& ctx, std::string_view timer_state = "productive",
                   bool manual = false) {
  EngineRun run;
  run.engine.match_fields = kStored;
  apply_app_context(run.engine, ctx);
  track_dwell(run.engine, true, run.now);
  run.at(20);
  track_dwell(run.engine, true, run.now);
  return attribute_in_app_surface(run.engine, timer_state, manual, run.now);
}

TEST(InAppSurface, WhatTheDashboardShows) {
  struct Case {
    const char* name;
    AppCtx ctx;
    const char* level;
    const char* source;
    const char* reason;
    std::optional<std::string> project;
  };
  const Case cases[] = {
      {"an incident",
       {"entity", "incident", "i1", "Outage", {}},
       "incident",
       "app",
       "open in app (incident: Outage)",
       {}},
      {"a change without its label",
       {"entity", "change", "c1", {}, "p9"},
       "change",
       "app",
       "open in app (change)",
       {}},
      {"a task with its project",
       {"entity", "task", "t4", "Sync", "p7"},
       "task",
       "app",
       "open in app (task: Sync)",
       "p7"},
      {"a task takes its project from the workspace",
       {"entity", "subtask", "t4", {}, {}},
       "subtask",
       "app",
       "open in app (subtask)",
       "p2"},
      {"a task the workspace does not know",
       {"entity", "task", "t99", {}, {}},
       "task",
       "app",
       "open in app (task)",
       {}},
      {"a page of no work", {"none"}, "none", "none", "in-app surface not attributed", {}},
      {"a neutral page shows the stored result", {"neutral"}, "task", "match", "stored", "p2"},
      {"an entity of another type too",
       {"entity", "project", "p1", {}, {}},
       "task",
       "match",
       "stored",
       "p2"},
      {"an entity without id too", {"entity", "task", {}, {}, {}}, "task", "match", "stored", "p2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MatchFields m = in_app(c.ctx);
    EXPECT_EQ(m.match_level, c.level);
    EXPECT_EQ(m.match_source, c.source);
    EXPECT_EQ(m.match_reason, c.reason);
    EXPECT_EQ(m.matched_project_id, c.project);
    if (std::string_view(c.source) == "app") EXPECT_EQ(m.match_confidence, 1.0f);
  }
}

TEST(InAppSurface, FirstRuleThatApplies) {
  struct Case {
    const char* name;
    const char* timer_state;
    bool manual, pinned, enabled;
    const char* source;
  };
  const Case cases[] = {
      {"idle", "idle", false, true, true, "none"},
      {"a break", "break", false, true, true, "none"},
      {"off work", "off_work", false, true, true, "none"},
      {"attribution off", "productive", false, true, false, "none"},
      {"the pin wins", "productive", false, true, true, "pin"},
      {"overtime counts as work", "overtime", false, true, true, "pin"},
      {"the pin in manual mode", "productive", true, true, true, "pin"},
      {"manual mode without a pin", "productive", true, false, true, "none"},
      {"the dashboard's page", "productive", false, false, true, "app"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineRun run;
    run.engine.match_fields = kStored;
    apply_app_context(run.engine, AppCtx{"entity", "incident", "i1", {}, {}});
    run.engine.dwell_reached = true;
    if (c.pinned) run.pin("t1");
    run.engine.enabled = c.enabled;
    EXPECT_EQ(attribute_in_app_surface(run.engine, c.timer_state, c.manual, run.now).match_source,
              c.source);
  }
}

TEST(InAppSurface, ThePinnedMatch) {
  EngineRun run;
  apply_pinned_task(run.engine, "t2", "Checkout latency audit", "p1", "subtask", run.today,
                    run.now);
  MatchFields expected;
  expected.match_level = "subtask";
  expected.match_source = "pin";
  expected.match_reason = "pinned by user";
  expected.match_confidence = 1.0f;
  expected.matched_entity_id = "t2";
  expected.matched_entity_label = "Checkout latency audit";
  expected.matched_project_id = "p1";
  EXPECT_EQ(attribute_in_app_surface(run.engine, "productive", false, run.now), expected);
  // A challenger booked 10 times is shown only once it was first seen 180 s ago.
  run.engine.pin_challenge = PinChallenge{"t4", "Warehouse sync", run.now, 10};
  run.at(179);
  EXPECT_FALSE(attribute_in_app_surface(run.engine, "productive", false, run.now).pin_challenge_id);
  run.at(180);
  EXPECT_EQ(attribute_in_app_surface(run.engine, "productive", false, run.now).pin_challenge_id,
            "t4");
  run.engine.pin_challenge->count = 9;
  EXPECT_FALSE(attribute_in_app_surface(run.engine, "productive", false, run.now).pin_challenge_id);
}

TEST(InAppSurface, DeliberatingWhileABookingOrSuggestionIsWeighed) {
  struct Case {
    const char* name;
    std::optional<DeliberationClock> latch_clock, suggestion_clock;
    MatchFields stored;
    bool deliberating;
  };
  const Case cases[] = {
      {"nothing running", {}, {}, {}, false},
      {"a booking on its first polls", DeliberationClock{"t4", 0, 2}, {}, {}, true},
      {"a booking held long enough but on too few polls",
       DeliberationClock{"t4", -600'000, 2},
       {},
       {},
       true},
      {"a booking on enough polls, not long enough",
       DeliberationClock{"t4", -59'000, 5},
       {},
       {},
       true},
      {"a booking that is due", DeliberationClock{"t4", -60'000, 3}, {}, {}, false},
      {"a suggestion on its first poll", {}, DeliberationClock{"p1|", 0, 1}, {}, true},
      {"a suggestion that is due", {}, DeliberationClock{"p1|", -10'000, 2}, {}, false},
      {"never while something is shown", DeliberationClock{"t1", 0, 1}, {}, kStored, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineRun run;
    run.engine.match_fields = c.stored;
    run.engine.latch_clock = c.latch_clock;
    run.engine.suggestion_clock = c.suggestion_clock;
    for (auto* clock : {&run.engine.latch_clock, &run.engine.suggestion_clock}) {
      if (*clock) (*clock)->since += run.now;
    }
    EXPECT_EQ(
        attribute_in_app_surface(run.engine, "productive", false, run.now).attribution_deliberating,
        c.deliberating);
  }
}

}  // namespace
}  // namespace corvane
