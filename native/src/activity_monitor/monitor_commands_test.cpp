#include "activity_monitor/monitor_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity_monitor/monitor_commands_fixture.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

WorkContext context_of_size(size_t projects, size_t tasks) {
  WorkContext c;
  c.employee_role = "Engineer";
  c.seniority = "senior";
  c.department = "R&D";
  c.team = "Core";
  c.shift_hours = "09:00-17:00";
  for (size_t i = 0; i < projects; ++i) c.projects.push_back({"p" + std::to_string(i), "P"});
  for (size_t i = 0; i < tasks; ++i) {
    TaskCtx t;
    t.id = "t" + std::to_string(i);
    c.tasks.push_back(t);
  }
  return c;
}
TEST_F(MonitorCommands, UrlCaptureIsWantedOnlyWhileMonitoringOutsideOverridesWithAReason) {
  struct Case {
    const char* name;
    bool running, manual, brk, locked;
    AttributionSwitch attribution;
    const char* rule_type;  // a company rule of this match type, or none
    bool wanted;
  };
  using enum AttributionSwitch;
  const Case cases[] = {
      {"attribution on", true, false, false, false, on, nullptr, true},
      {"a domain rule", true, false, false, false, unset, "domain", true},
      {"a Domain rule", true, false, false, false, off, "Domain", false},
      {"no reason", true, false, false, false, unset, "title", false},
      {"stopped", false, false, false, false, on, "domain", false},
      {"manual mode", true, true, false, false, on, nullptr, false},
      {"user break", true, false, true, false, on, nullptr, false},
      {"locked", true, false, false, true, on, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonitorState s;
    s.running = c.running;
    s.manual_mode = c.manual;
    s.break_override = c.brk;
    s.attribution_enabled = c.attribution;
    if (c.rule_type) s.context.tenant_rules.push_back({"example.com", c.rule_type, "productive"});
    EXPECT_EQ(url_capture_wanted(s, c.locked), c.wanted);
  }
}

TEST_F(MonitorCommands, ASecondStartChangesNothingNotEvenTheCaptureSwitch) {
  with_state([](MonitorState& s) { s.attribution_enabled = AttributionSwitch::on; });
  EXPECT_EQ(start_activity_monitor(platform_services, state), "null");
  EXPECT_TRUE(url_capture.active());
  with_state([](MonitorState& s) { s.attribution_enabled = AttributionSwitch::off; });
  EXPECT_EQ(start_activity_monitor(platform_services, state), "null");
  EXPECT_TRUE(url_capture.active());
  platform.scheduler.run_until_idle();
  EXPECT_EQ(events().size(), 1u);
  EXPECT_EQ(state->read([](const MonitorState& s) { return s.loop_generation; }), 1u);
}

TEST_F(MonitorCommands, StartWhileLockedRunsWithCaptureOff) {
  with_state([](MonitorState& s) { s.attribution_enabled = AttributionSwitch::on; });
  session.set_locked(true);
  start_activity_monitor(platform_services, state);
  EXPECT_TRUE(state->read([](const MonitorState& s) { return s.running; }));
  EXPECT_FALSE(url_capture.active());
}

TEST_F(MonitorCommands, StopClearsTheSessionEvenWhenStopped) {
  url_capture.set_active(true);
  url_capture.store({"docs.example.com", 7, std::nullopt});
  note_pending_signal();
  with_state([](MonitorState& s) {
    s.break_override = true;
    s.last_result = ClassificationResult{"idle", "inactivity", "x", 1.0f};
  });
  EXPECT_EQ(stop_activity_monitor(platform_services, state), "null");
  EXPECT_FALSE(url_capture.active());
  EXPECT_EQ(url_capture.last_captured(7), CapturedPlace{});
  with_state([](MonitorState& s) {
    EXPECT_FALSE(s.running);
    EXPECT_FALSE(s.break_override);
    EXPECT_THAT(s.engine.pending_signals, IsEmpty());
    EXPECT_TRUE(s.last_result.has_value());
  });
  EXPECT_THAT(take_logs(), IsEmpty());
}

TEST_F(MonitorCommands, CurrentActivityIsNullBeforeTheFirstPollAndTheLastPollAfterAStop) {
  EXPECT_EQ(get_current_activity(state, platform.clock), "null");
  show("main.cpp", "/usr/bin/code");
  start();
  platform.idle.set_idle_seconds(200);
  next_poll();
  stop_activity_monitor(platform_services, state);
  const nlohmann::json reply = nlohmann::json::parse(get_current_activity(state, platform.clock));
  EXPECT_EQ(reply["category"], "idle");
  EXPECT_EQ(reply["timer_state"], "off_work");
  EXPECT_EQ(reply["source"], "inactivity");
  // The remembered window, not the poll's "No activity".
  EXPECT_EQ(reply["window_title"], "main.cpp");
  EXPECT_EQ(reply["app_name"], "code");
  EXPECT_EQ(reply["match_level"], "none");
  EXPECT_EQ(reply.size(), 22u);
  EXPECT_EQ(events().size(), 2u);
}

TEST_F(MonitorCommands, ManualModeForgetsTheWindowOnlyWhenItGoesOff) {
  struct Step {
    bool before, enabled, window_kept;
  };
  const Step steps[] = {
      {false, false, true}, {false, true, true}, {true, true, true}, {true, false, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.before << " -> " << step.enabled);
    remember_window();
    with_state([&](MonitorState& s) {
      s.manual_mode = step.before;
      s.engine.pin_challenge = PinChallenge{"t9", "Other", 0, 3};
    });
    set_manual_mode(platform_services, state, step.enabled);
    EXPECT_EQ(has_last_window(), step.window_kept);
    // Going into manual mode (again) drops the challenger.
    EXPECT_EQ(state->read([](const MonitorState& s) { return s.engine.pin_challenge.has_value(); }),
              !step.enabled);
  }
  EXPECT_THAT(take_logs(),
              ElementsAre("[MONITOR] Manual mode: false", "[MONITOR] Manual mode: true",
                          "[MONITOR] Manual mode: true", "[MONITOR] Manual mode: false"));
}

TEST_F(MonitorCommands, BreakOverrideAndManualStateLogWhatTheyStore) {
  start_activity_monitor(platform_services, state);
  with_state([](MonitorState& s) { s.attribution_enabled = AttributionSwitch::on; });
  set_break_override(platform_services, state, true);
  EXPECT_FALSE(url_capture.active());
  set_break_override(platform_services, state, false);
  EXPECT_TRUE(url_capture.active());
  set_manual_state(state, "focus");
  set_manual_state(state, "");
  EXPECT_EQ(state->read([](const MonitorState& s) { return s.manual_state; }), "");
  EXPECT_THAT(take_logs(),
              ElementsAre("[MONITOR] Break override: true", "[MONITOR] Break override: false",
                          "[MONITOR] Manual state: focus", "[MONITOR] Manual state: "));
}

TEST_F(MonitorCommands, TheAiLayerSwitchMovesBothSemanticCopiesOnlyOnAChange) {
  set_ml_enabled(state, platform.clock, true);
  set_ml_enabled(state, platform.clock, false);
  with_state([](MonitorState& s) {
    EXPECT_FALSE(s.ml_enabled);
    EXPECT_FALSE(s.engine.semantic_enabled);
    EXPECT_FALSE(s.engine.calibration.ai_layer);
  });
  EXPECT_THAT(take_logs(),
              ElementsAre("[MONITOR] AI layer enabled: true (classifier + semantic channel)",
                          "[MONITOR] AI layer enabled: false (classifier + semantic channel)"));
}

TEST_F(MonitorCommands, AWorkContextKeepsTheFirstFiftyProjectsAndFourHundredTasks) {
  struct Case {
    size_t projects, tasks, kept_projects, kept_tasks;
  };
  const Case cases[] = {{60, 500, 50, 400}, {50, 400, 50, 400}, {49, 399, 49, 399}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.projects);
    update_work_context(platform_services, state, context_of_size(c.projects, c.tasks));
    const std::vector<std::string> lines = take_logs();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "  projects=" + std::to_string(c.kept_projects) +
                                ", tasks=" + std::to_string(c.kept_tasks));
    with_state([&](MonitorState& s) {
      ASSERT_EQ(s.context.projects.size(), c.kept_projects);
      ASSERT_EQ(s.context.tasks.size(), c.kept_tasks);
      if (c.kept_projects > 0)
        EXPECT_EQ(s.context.projects.back().id, "p" + std::to_string(c.kept_projects - 1));
      if (c.kept_tasks > 0)
        EXPECT_EQ(s.context.tasks.back().id, "t" + std::to_string(c.kept_tasks - 1));
    });
  }
}

TEST_F(MonitorCommands, AWorkContextLogsItsEmployeeShiftAndThresholds) {
  WorkContext c = context_of_size(1, 2);
  c.team = "Core \"A\"";
  c.track_all_day = true;
  c.idle_threshold_secs = 120;
  update_work_context(platform_services, state, c);
  EXPECT_THAT(take_logs(),
              ElementsAre("[MONITOR] Work context updated:",
                          "  role='Engineer', seniority='senior', dept='R&D', team='Core \"A\"'",
                          "  shift='09:00-17:00', track_all_day=true",
                          "  idle_threshold_secs=Some(120), break_threshold_secs=None",
                          "  projects=1, tasks=2"));
}

TEST_F(MonitorCommands, AWorkContextChangesTheSwitchesOnlyWhenItCarriesThem) {
  note_pending_signal();
  with_state([](MonitorState& s) {
    s.attribution_enabled = AttributionSwitch::on;
    s.ml_enabled = false;
    set_semantic_enabled(s.engine, false);
    s.engine.confirmed_signals.push_back({"app", "code", "t1", std::nullopt, 3});
  });
  update_work_context(platform_services, state, context_of_size(1, 1));
  with_state([](MonitorState& s) {
    EXPECT_EQ(s.attribution_enabled, AttributionSwitch::on);
    EXPECT_FALSE(s.ml_enabled);
    EXPECT_FALSE(s.engine.semantic_enabled);
    EXPECT_EQ(s.engine.confirmed_signals.size(), 1u);
    EXPECT_EQ(s.engine.pending_signals.size(), 2u);
  });

  WorkContext same_switch = context_of_size(1, 1);
  same_switch.attribution_enabled = true;  // what the engine already has: nothing is reset
  same_switch.ml_enabled = true;
  same_switch.attribution_signals = std::vector<AttributionSignal>{};
  update_work_context(platform_services, state, same_switch);
  with_state([](MonitorState& s) {
    EXPECT_TRUE(s.ml_enabled);
    EXPECT_TRUE(s.engine.semantic_enabled);
    EXPECT_TRUE(s.engine.calibration.ai_layer);
    EXPECT_THAT(s.engine.confirmed_signals, IsEmpty());
    EXPECT_EQ(s.engine.pending_signals.size(), 2u);
  });

  WorkContext off = context_of_size(1, 1);
  off.attribution_enabled = false;
  update_work_context(platform_services, state, off);
  with_state([](MonitorState& s) {
    EXPECT_EQ(s.attribution_enabled, AttributionSwitch::off);
    EXPECT_FALSE(s.engine.enabled);
    EXPECT_THAT(s.engine.pending_signals, IsEmpty());
  });
}

TEST_F(MonitorCommands, EveryWorkContextEmptiesBothCachesAndSetsTheCaptureSwitch) {
  start_activity_monitor(platform_services, state);
  WorkContext c = context_of_size(1, 1);
  c.tenant_rules.push_back({"example.com", "domain", "productive"});
  for (int i = 0; i < 2; ++i) {
    fill_caches();
    ASSERT_EQ(cached_entries(), std::pair(size_t{1}, size_t{1}));
    update_work_context(platform_services, state, c);
    EXPECT_EQ(cached_entries(), std::pair(size_t{0}, size_t{0}));
    EXPECT_TRUE(url_capture.active());
  }
  update_work_context(platform_services, state, context_of_size(1, 1));
  EXPECT_FALSE(url_capture.active());
}

TEST_F(MonitorCommands, AttributionOffClearsTheEngineEachTime) {
  for (int i = 0; i < 2; ++i) {
    note_pending_signal();
    set_attribution_enabled(platform_services, state, false);
    EXPECT_EQ(take_attribution_signal(state), "null");
  }
  set_attribution_enabled(platform_services, state, true);
  EXPECT_EQ(state->read([](const MonitorState& s) { return s.attribution_enabled; }),
            AttributionSwitch::on);
  EXPECT_THAT(take_logs(), ElementsAre("[MONITOR] Attribution enabled: false",
                                       "[MONITOR] Attribution enabled: false",
                                       "[MONITOR] Attribution enabled: true"));
}

}  // namespace
}  // namespace corvane
