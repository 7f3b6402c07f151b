#include "activity_monitor/monitor_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "activity_monitor/monitor_commands_fixture.h"
#include "classifier/rule_catalog.h"
#include "session_log/record_loader.h"
#include "session_log/test_folder.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
TEST_F(MonitorCommands, PinsAndTheirLogLines) {
  using Opt = std::optional<std::string>;
  struct Case {
    Opt task_id, title, project_id, entity_type;
    const char* line;
    std::optional<PinnedTask> pin;
  };
  const CalendarDate today = make_date(2026, 1, 5);
  const Case cases[] = {
      {{}, {}, {}, {}, "[MONITOR] Pinned task: None (None)", std::nullopt},
      {{},
       "Title",
       "p1",
       "subtask",
       "[MONITOR] Pinned task: None (Some(\"subtask\"))",
       std::nullopt},
      {"t1",
       {},
       {},
       {},
       "[MONITOR] Pinned task: Some(\"t1\") (None)",
       PinnedTask{"t1", "task", {}, {}, today}},
      {"t2", "Fix \"it\"", "p1", "subtask",
       "[MONITOR] Pinned task: Some(\"t2\") (Some(\"subtask\"))",
       PinnedTask{"t2", "subtask", "Fix \"it\"", "p1", today}},
      {"t3",
       {},
       {},
       "Subtask",
       "[MONITOR] Pinned task: Some(\"t3\") (Some(\"Subtask\"))",
       PinnedTask{"t3", "task", {}, {}, today}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    note_pending_signal();
    set_pinned_task(state, platform.clock, c.task_id, c.title, c.project_id, c.entity_type);
    EXPECT_THAT(take_logs(), ElementsAre(c.line));
    with_state([&](MonitorState& s) {
      EXPECT_EQ(s.engine.pinned_task, c.pin);
      EXPECT_THAT(s.engine.pending_signals, IsEmpty());
    });
  }
}

TEST_F(MonitorCommands, PinningThePinnedTaskAgainHoldsItsChallengerOff) {
  set_pinned_task(state, platform.clock, "t1", {}, {}, {});
  with_state([](MonitorState& s) { s.engine.pin_challenge = PinChallenge{"t9", "Other", 0, 12}; });
  set_pinned_task(state, platform.clock, "t1", {}, {}, {});
  const MonotonicMs now = platform.clock.monotonic_ms();
  with_state([&](MonitorState& s) {
    EXPECT_FALSE(s.engine.pin_challenge);
    EXPECT_EQ(s.engine.challenge_hold_off, (ChallengeHoldOff{"t9", now + 1'800'000}));
  });
  set_pinned_task(state, platform.clock, "t2", {}, {}, {});
  EXPECT_FALSE(state->read([](const MonitorState& s) { return s.engine.challenge_hold_off; }));
}

TEST_F(MonitorCommands, AppContextLinesNameTheModeAndTheEntityType) {
  set_app_context(state, AppCtx{"entity", "task", "t1", "Fix", "p1"});
  EXPECT_EQ(state->read([](const MonitorState& s) { return s.engine.app_context->entity_id; }),
            "t1");
  set_app_context(state, AppCtx{"neutral"});
  set_app_context(state, std::nullopt);
  EXPECT_FALSE(state->read([](const MonitorState& s) { return s.engine.app_context.has_value(); }));
  EXPECT_THAT(take_logs(), ElementsAre("[MONITOR] App context: mode=entity, entity=Some(\"task\")",
                                       "[MONITOR] App context: mode=neutral, entity=None",
                                       "[MONITOR] App context: cleared"));
}

TEST_F(MonitorCommands, TheStrongestSignalIsReadNotTaken) {
  EXPECT_EQ(take_attribution_signal(state), "null");
  note_pending_signal();
  const std::string reply = R"({"signal_type":"app","signal_value":"code"})";
  EXPECT_EQ(take_attribution_signal(state), reply);
  EXPECT_EQ(take_attribution_signal(state), reply);
}

TEST_F(MonitorCommands, OnlyAKnownActionOnADecidedPlaceIsRecorded) {
  TestFolder data;
  session_log.open(platform.files, data.path(), platform.clock);
  ASSERT_TRUE(session_log.set_diagnostics(true).ok());
  const auto recorded = [&] { return read_session_records(data.path() / "harness-c"); };

  // No place decided yet: nothing to record, whatever the action.
  for (const char* action : {"confirm", "Confirm", "", "dismiss", "reattribute"}) {
    EXPECT_EQ(record_attribution_action(platform_services, state, action, "p1"), "null");
  }
  EXPECT_TRUE(recorded().empty());

  with_state([](MonitorState& s) { s.last_decision_node_key = "web:docs.example.com"; });
  EXPECT_EQ(record_attribution_action(platform_services, state, "Confirm", "p1"), "null");
  EXPECT_TRUE(recorded().empty());
  EXPECT_EQ(record_attribution_action(platform_services, state, "reattribute", "p2"), "null");
  const std::vector<Record> records = recorded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].node_key, "web:docs.example.com");
  EXPECT_EQ(records[0].user_action, UserAction::reattribute);
  EXPECT_EQ(records[0].user_action_target, "p2");
  // The place stays decided for the next action.
  EXPECT_EQ(state->read([](const MonitorState& s) { return s.last_decision_node_key; }),
            "web:docs.example.com");
}

TEST_F(MonitorCommands, ACorrectionEmptiesOnlyTheModelClassifiersCache) {
  struct Case {
    const char* label;
    const char* line;
  };
  const Case cases[] = {
      {"Idle", "[ML] ignoring correction with non-binary label 'Idle'"},
      {"break", "[ML] ignoring correction with non-binary label 'break'"},
      {"idle", "[ML] retrained on seed + 1 corrections"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fill_caches();
    Result<std::string> reply = record_correction(state, "Spotify", "Daily Mix", c.label);
    ASSERT_TRUE(reply.ok()) << reply.error();
    EXPECT_EQ(*reply, "null");
    EXPECT_THAT(take_logs(), ElementsAre(c.line));
    EXPECT_EQ(cached_entries(), std::pair(size_t{0}, size_t{1}));
  }
  EXPECT_EQ(state->read([](const MonitorState& s) { return s.ml_model->corrections(); }),
            (std::vector<Sample>{{"Spotify", "Daily Mix", 0.0f}}));
}

TEST_F(MonitorCommands, ACorrectionThatCannotBeSavedAnswersWhy) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                    ("corvane-correction-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  state = make_monitor_handle(build_monitor_state(platform.files, dir));
  platform.files.set_disk_full(true);
  Result<std::string> reply = record_correction(state, "Spotify", "Daily Mix", "idle");
  ASSERT_FALSE(reply.ok());
  EXPECT_EQ(reply.error(), "the correction could not be saved: No space left on device");

  platform.files.set_disk_full(false);
  reply = record_correction(state, "Spotify", "Daily Mix", "idle");
  ASSERT_TRUE(reply.ok()) << reply.error();
  EXPECT_EQ(*reply, "null");
  std::filesystem::remove_all(dir);
}

TEST_F(MonitorCommands, TheRuleCatalogueIsTheBuiltInOne) {
  EXPECT_EQ(get_rule_catalog(), write_rule_catalog(rule_catalog()));
  EXPECT_EQ(get_rule_catalog(), get_rule_catalog());
}

}  // namespace
}  // namespace corvane
