#include "attribution/attribution_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attribution/match_builders.h"
#include "attribution/test_workspace.h"
#include "common/json_write.h"
#include "session_log/session_record_json.h"

namespace corvane {
namespace {

using namespace corvane::testing;

constexpr const char* kBook = "Warehouse sync";  // books t4

// Latches t4, pins t1 with t4 challenging it, and leaves a pending hint.
void fill(EngineRun& run) {
  for (int64_t t = 0; t <= 60; t += 5) {
    run.at(t);
    run.poll(kBook, "wiki.example.org", "firefox");
  }
  run.engine.suggestion_clock = DeliberationClock{"p1|", run.now, 2};
  run.engine.pinned_task = PinnedTask{"t1", "task", "Invoice template redesign", "p1", run.today};
  run.engine.pin_challenge = PinChallenge{"t4", "Warehouse sync", run.now, 12};
  run.engine.challenge_hold_off = ChallengeHoldOff{"t2", run.now + 1000};
  run.engine.pending_signals = {{"app", "code", 10}};
  run.engine.dwell_since = run.now;
  run.engine.dwell_reached = true;
  run.engine.app_context = AppCtx{"neutral"};
  run.engine.suggested_places = {{"example.org", run.now}};
  run.engine.confirmed_signals = {signal("app", "notes", "t5", 2)};
}

TEST(AttributionEngine, AFreshEngine) {
  AttributionEngine e = new_attribution_engine();
  EXPECT_TRUE(e.enabled);
  EXPECT_TRUE(e.semantic_enabled);
  EXPECT_TRUE(e.calibration.ai_layer);
  EXPECT_EQ(e.calibration.note, "empty corpus; shipped defaults in force");
  EXPECT_TRUE(e.calibration.entities.empty());
  attribute_foreground(e, kBook, "", "", "gedit", false, kTestToday, 0);
  EXPECT_EQ(attribute_in_app_surface(e, "productive", false, 0), empty_match());
}

TEST(AttributionEngine, ANewWorkspaceDropsWhatNamesNoTaskOfIt) {
  const TestWorkspace w;
  struct Case {
    const char* name;
    std::vector<std::string> dropped_tasks;
    bool latch, pin, challenger, suggestion_clock;
  };
  const Case cases[] = {
      {"the same workspace keeps everything", {}, true, true, true, true},
      {"without the latched task", {"t4"}, false, true, false, true},
      {"without the pinned task", {"t1"}, true, false, false, true},
      {"without the suggested project", {"t1", "t2"}, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineRun run(w);
    fill(run);
    const Latch latch = *run.engine.latch;
    const MonotonicMs refreshed = *run.engine.latch_refreshed_at;
    TestWorkspace next = w;
    std::erase_if(next.tasks, [&](const TaskCtx& t) {
      return std::find(c.dropped_tasks.begin(), c.dropped_tasks.end(), t.id) !=
             c.dropped_tasks.end();
    });
    apply_work_context(run.engine, next.tasks, next.projects, run.today);
    EXPECT_EQ(run.engine.calibration.entities.size(), next.tasks.size());
    EXPECT_EQ(run.engine.latch.has_value(), c.latch);
    if (c.latch) {
      EXPECT_EQ(*run.engine.latch, latch);
      EXPECT_EQ(run.engine.latch_refreshed_at, refreshed);
    }
    EXPECT_EQ(run.engine.pinned_task.has_value(), c.pin);
    // The challenger goes with the pin, or when its own task is gone.
    EXPECT_EQ(run.engine.pin_challenge.has_value(), c.challenger);
    EXPECT_EQ(run.engine.challenge_hold_off.has_value(), c.pin);
    EXPECT_EQ(run.engine.suggestion_clock.has_value(), c.suggestion_clock);
    // Left alone whatever the workspace.
    EXPECT_EQ(run.engine.pending_signals.size(), 1u);
    EXPECT_TRUE(run.engine.app_context);
    EXPECT_EQ(run.engine.confirmed_signals.size(), 1u);
  }
}

TEST(AttributionEngine, AStoredMatchIsKeptWhileItNamesSomething) {
  const TestWorkspace w;
  Suggestion s;
  s.project_id = "p1";
  s.candidate_ids = {"gone", "t2"};
  struct Case {
    const char* name;
    MatchFields stored;
    bool kept;
  };
  const Case cases[] = {
      {"a booking of a known task", booked_match("t4", "Warehouse sync", "p2", "task", 0.8f, "r"),
       true},
      {"a booking of a task that is gone", booked_match("t9", "Old", "p2", "subtask", 0.8f, "r"),
       false},
      {"a suggestion with one known candidate", suggested_match(s), true},
      {"a suggestion without", suggested_match(Suggestion{"p1", {"gone"}}), false},
      {"a suggestion without candidates", suggested_match(Suggestion{"p1", {}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineRun run(w);
    run.engine.match_fields = c.stored;
    apply_work_context(run.engine, w.tasks, w.projects, run.today);
    EXPECT_EQ(run.engine.match_fields, c.kept ? c.stored : empty_match());
  }
}

TEST(AttributionEngine, CalibrationOnTheSemanticSwitchAndItsNote) {
  const TestWorkspace w;
  std::vector<std::string> notes;
  for (const bool on : {true, false}) {
    EngineRun run(w, FakeSemantics{}, on);
    run.engine.record_note = [&](std::string_view note) { notes.emplace_back(note); };
    apply_work_context(run.engine, w.tasks, w.projects, run.today);
    EXPECT_EQ(run.engine.calibration.semantic_index.has_value(), on);
    EXPECT_EQ(run.engine.calibration.ai_layer, on);
  }
  EXPECT_THAT(notes,
              ::testing::Each("workspace too small to calibrate; shipped defaults in force"));
  EXPECT_EQ(notes.size(), 2u);
}

TEST(AttributionEngine, SwitchingOffAndResettingForgetTheSession) {
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset" : "switched off");
    EngineRun run;
    fill(run);
    const DecisionEvidence evidence = run.engine.last_evidence;
    if (reset) {
      reset_attribution_session(run.engine);
    } else {
      enable_attribution(run.engine, false);
    }
    const AttributionEngine& e = run.engine;
    EXPECT_EQ(e.enabled, reset);
    EXPECT_FALSE(e.pinned_task || e.latch || e.latch_refreshed_at || e.switch_clock ||
                 e.latch_clock || e.suggestion_clock || e.pin_challenge || e.challenge_hold_off ||
                 e.host_drift || e.last_tick_at || e.dwell_since);
    EXPECT_FALSE(e.dwell_reached);
    EXPECT_TRUE(e.pending_signals.empty());
    EXPECT_EQ(e.match_fields, empty_match());
    // What outlives a session.
    EXPECT_TRUE(e.app_context);
    EXPECT_EQ(e.suggested_places.size(), 1u);
    EXPECT_EQ(e.confirmed_signals.size(), 1u);
    EXPECT_EQ(e.calibration.entities.size(), 6u);
    EXPECT_EQ(e.last_evidence, evidence);
  }
  EngineRun run;
  fill(run);
  enable_attribution(run.engine, true);
  EXPECT_TRUE(run.engine.latch && run.engine.pinned_task);
}

std::string evidence_json(const DecisionEvidence& e) {
  JsonWriter out;
  write_decision_evidence(out, e);
  return out.take();
}

TEST(AttributionEngine, TheEvidenceOfABookedAndASilentPoll) {
  EngineRun run;
  run.poll(kBook, "", "gedit");
  EXPECT_EQ(
      evidence_json(latest_decision_evidence(run.engine)),
      R"({"score":0.85,"explained_w":1.0,"explained_t":1.0,"matched_token_count":2,"channels":"title",)"
      R"("margin":0.85,"anchor_site":null,"anchor_decline":null,"anchor_place_kind":null,)"
      R"j("reason":"title matched warehouse, sync (task: Warehouse sync)"})j");
  run.at(5);
  run.poll("Untitled", "", "gedit");
  EXPECT_EQ(
      evidence_json(latest_decision_evidence(run.engine)),
      R"({"score":0.0,"explained_w":0.0,"explained_t":0.0,"matched_token_count":0,"channels":"",)"
      R"("margin":0.0,"anchor_site":"nothing_scored",)"
      R"("anchor_decline":"no claimant: nothing declared or learned matches this place",)"
      R"("anchor_place_kind":null,"reason":""})");
}

}  // namespace
}  // namespace corvane
