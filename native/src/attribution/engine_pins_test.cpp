#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attribution/attribution_engine.h"
#include "attribution/engine_steps.h"
#include "attribution/match_builders.h"
#include "attribution/test_workspace.h"

namespace corvane {
namespace {

using namespace corvane::testing;

TEST(ApplyPinnedTask, PinsForgetTheLatchAndTheHints) {
  EngineRun run;
  for (int64_t t = 0; t <= 60; t += 5) {
    run.at(t);
    run.poll("Warehouse sync", "", "gedit");
  }
  ASSERT_TRUE(run.engine.latch);
  run.engine.pending_signals = {{"app", "code", 10}};
  run.pin("t1");
  EXPECT_FALSE(run.engine.latch || run.engine.latch_refreshed_at || run.engine.latch_clock);
  EXPECT_TRUE(run.engine.pending_signals.empty());
  EXPECT_EQ(run.engine.match_fields, empty_match());
  EXPECT_EQ(attribute_in_app_surface(run.engine, "productive", false, run.now).matched_entity_id,
            "t1");
  // Unpinning: the title and project of the call do not matter.
  apply_pinned_task(run.engine, std::nullopt, "x", "p1", "task", run.today, run.now);
  EXPECT_FALSE(run.engine.pinned_task);
  // Attribution off still keeps the user's pin.
  enable_attribution(run.engine, false);
  run.pin("t2");
  EXPECT_EQ(run.engine.pinned_task->task_id, "t2");
}

TEST(TrackDwell, TwentySecondsOnTheDashboard) {
  EngineRun run;
  struct Step {
    int64_t at;
    bool looking;
    bool reached;
  };
  const Step steps[] = {{0, true, false},  {19, true, false}, {20, true, true}, {25, false, false},
                        {30, true, false}, {49, true, false}, {50, true, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    run.at(s.at);
    track_dwell(run.engine, s.looking, run.now);
    EXPECT_EQ(run.engine.dwell_reached, s.reached);
  }
  enable_attribution(run.engine, false);
  track_dwell(run.engine, true, run.now);
  EXPECT_FALSE(run.engine.dwell_since);
}

TEST(TrackDwell, LookingAtTheLatchedTaskKeepsTheLatch) {
  for (const char* shown : {"t4", "t1"}) {
    SCOPED_TRACE(shown);
    EngineRun run;
    for (int64_t t = 0; t <= 60; t += 5) {
      run.at(t);
      run.poll("Warehouse sync", "", "gedit");
    }
    apply_app_context(run.engine, AppCtx{"entity", "task", shown, {}, {}});
    // Half an hour on the dashboard, then back to a program.
    for (int64_t t = 65; t <= 65 + 1800; t += 5) {
      run.at(t);
      run.poll("Corvane", "", "corvane", true);
    }
    run.at(1870);
    const MatchFields m = run.poll("Untitled", "", "gedit");
    const bool kept = std::string_view(shown) == "t4";
    EXPECT_EQ(run.engine.latch.has_value(), kept);
    EXPECT_EQ(m.match_source, kept ? "latch" : "none");
  }
}

TEST(LatchLifetime, ALatchNobodyConfirmsIsDropped) {
  EngineRun run;
  for (int64_t t = 0; t <= 60; t += 5) {
    run.at(t);
    run.poll("Warehouse sync", "", "gedit");
  }
  run.at(65);
  EXPECT_EQ(run.poll("Untitled", "", "gedit").match_source, "latch");
  run.at(60 + 1799);
  EXPECT_EQ(attribute_in_app_surface(run.engine, "productive", false, run.now).match_source,
            "latch");
  run.at(60 + 1800);
  // The record is asked for before any poll, as get_current_activity does.
  EXPECT_EQ(attribute_in_app_surface(run.engine, "productive", false, run.now), empty_match());
  EXPECT_FALSE(run.engine.latch);
}

TEST(PendingSignals, AtMostSixtyFourTheLightestGivingWay) {
  EngineRun run;
  for (int i = 0; i < 64; ++i) {
    for (int k = 0; k <= i % 3; ++k)
      note_pending_signal(run.engine, "app", "app" + std::to_string(i));
  }
  note_pending_signal(run.engine, "app", "app63");  // held already: nothing is evicted
  EXPECT_EQ(run.engine.pending_signals.size(), 64u);
  note_pending_signal(run.engine, "domain", "new.example.org");
  EXPECT_EQ(run.engine.pending_signals.size(), 64u);
  const auto& s = run.engine.pending_signals;
  EXPECT_TRUE(
      std::none_of(s.begin(), s.end(), [](const auto& p) { return p.signal_value == "app0"; }));
  EXPECT_EQ(s.back(), (PendingAttributionSignal{"domain", "new.example.org", 5}));
  // Read, not taken.
  const auto best = strongest_attribution_signal(run.engine);
  EXPECT_EQ(best, strongest_attribution_signal(run.engine));
  EXPECT_EQ(best->weight, 15u);
}

TEST(SuggestedPlaces, AtMostSixtyFourTheStaleThenTheOldestGivingWay) {
  EngineRun run;
  for (int i = 0; i < 64; ++i)
    stamp_suggested_place(run.engine, "p" + std::to_string(i), run.now + i * 1000);
  run.at(3600 + 1);                                  // p0 and p1 are an hour old
  stamp_suggested_place(run.engine, "p5", run.now);  // held already
  EXPECT_EQ(run.engine.suggested_places.size(), 64u);
  stamp_suggested_place(run.engine, "new", run.now);
  EXPECT_EQ(run.engine.suggested_places.size(), 63u);
  EXPECT_FALSE(recently_suggested(run.engine, "p0", run.now));
  EXPECT_TRUE(recently_suggested(run.engine, "p2", run.now));
  stamp_suggested_place(run.engine, "newer", run.now);
  stamp_suggested_place(run.engine, "newest", run.now);  // full again: the oldest (p2) goes
  EXPECT_EQ(run.engine.suggested_places.size(), 64u);
  EXPECT_FALSE(recently_suggested(run.engine, "p2", run.now));
  EXPECT_TRUE(recently_suggested(run.engine, "p3", run.now));
}

}  // namespace
}  // namespace corvane
