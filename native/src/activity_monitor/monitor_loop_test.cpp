#include "activity_monitor/monitor_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "activity_monitor/monitor_test_support.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Json = nlohmann::json;

// 2026-01-05 (a Monday) at hh:mm UTC.
int64_t monday_at(int hh, int mm) { return 1767571200000 + (hh * 60 + mm) * 60'000LL; }

struct Outcome {
  std::string category;
  std::string source;
  std::string reason;
  float confidence;
  std::string window_title;
  std::string app_name;
};

void expect_outcome(const Json& record, const Outcome& want) {
  EXPECT_EQ(record["category"], want.category);
  EXPECT_EQ(record["source"], want.source);
  EXPECT_EQ(record["reason"], want.reason);
  EXPECT_FLOAT_EQ(record["confidence"].get<float>(), want.confidence);
  EXPECT_EQ(record["window_title"], want.window_title);
  EXPECT_EQ(record["app_name"], want.app_name);
}

class MonitorLoop : public MonitorTest {};

TEST_F(MonitorLoop, InactivityRulesUseTheContextThresholdsAndTheLargerBreakThreshold) {
  struct Case {
    std::optional<uint64_t> idle_threshold;
    std::optional<uint64_t> break_threshold;
    uint64_t idle_secs;
    Outcome want;
  };
  const Outcome active{"productive", "rules:app", "app: code", 0.9f, "main.cpp", "code"};
  const Case cases[] = {
      {{}, {}, 119, active},
      {{}, {}, 120, {"idle", "inactivity", "no input \u2265 120s", 1.0f, "No activity", "System"}},
      {{}, {}, 599, {"idle", "inactivity", "no input \u2265 120s", 1.0f, "No activity", "System"}},
      {{}, {}, 600, {"break", "inactivity", "no input \u2265 600s", 1.0f, "No activity", "System"}},
      // A break threshold below the idle one is raised to it: no idle spell at all.
      {900, 300, 899, active},
      {900,
       300,
       900,
       {"break", "inactivity", "no input \u2265 900s", 1.0f, "No activity", "System"}},
      {60, {}, 60, {"idle", "inactivity", "no input \u2265 60s", 1.0f, "No activity", "System"}},
  };
  show("main.cpp", "/usr/bin/code");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idle_secs);
    fresh_state();
    with_state([&](MonitorState& s) {
      s.context.idle_threshold_secs = c.idle_threshold;
      s.context.break_threshold_secs = c.break_threshold;
    });
    platform.idle.set_idle_seconds(c.idle_secs);
    start();
    expect_outcome(last_event(), c.want);
  }
}

TEST_F(MonitorLoop, TheFirstRuleThatAppliesDecides) {
  struct Case {
    const char* name;
    bool break_override;
    bool locked;
    uint64_t idle_secs;
    bool window;
    Outcome want;
  };
  const Case cases[] = {
      {"break override beats the lock",
       true,
       true,
       700,
       true,
       {"break", "manual", "user-initiated break", 1.0f, "On break", "User"}},
      {"lock beats inactivity",
       false,
       true,
       700,
       true,
       {"break", "session-lock", "workstation locked", 1.0f, "Workstation locked", "System"}},
      {"no foreground window",
       false,
       false,
       0,
       false,
       {"productive", "none", "no window", 0.0f, "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_state();
    with_state([&](MonitorState& s) { s.break_override = c.break_override; });
    session.set_locked(c.locked);
    platform.idle.set_idle_seconds(c.idle_secs);
    if (c.window) {
      show("main.cpp", "/usr/bin/code");
    } else {
      show_nothing();
    }
    start();
    const Json record = last_event();
    expect_outcome(record, c.want);
    // Without a shift every label is outside it.
    EXPECT_EQ(record["timer_state"], c.want.category == "productive" ? "overtime" : "off_work");
    EXPECT_EQ(record["match_level"], "none");
  }
}

TEST_F(MonitorLoop, AStaleLockFlagHealsOnlyWithRecentInputAndAReachableDesktop) {
  struct Case {
    uint64_t idle_secs;
    bool reachable;
    bool heals;
  };
  const Case cases[] = {{3, true, true}, {4, true, true}, {5, true, false}, {3, false, false}};
  show("main.cpp", "/usr/bin/code");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.idle_secs << " s, reachable " << c.reachable);
    fresh_state();
    session.set_locked(true);
    platform.idle.set_idle_seconds(c.idle_secs);
    platform.desktop.set_desktop_reachable(c.reachable);
    take_logs();
    start();
    EXPECT_EQ(session.locked(), !c.heals);
    EXPECT_EQ(last_event()["source"], c.heals ? "rules:app" : "session-lock");
    const std::vector<std::string> lines = take_logs();
    const bool healed_line =
        !lines.empty() &&
        lines.front() ==
            "[MONITOR] SESSION_LOCKED stale (input + reachable desktop) \u2014 self-healing";
    EXPECT_EQ(healed_line, c.heals);
  }
}

TEST_F(MonitorLoop, TheFirstPollAfterAnUnlockClassifiesTheSameWindowAsResumedActivity) {
  show("main.cpp - corvane", "/usr/bin/code");
  start();
  EXPECT_THAT(
      take_logs(),
      ElementsAre("[MONITOR] Window changed \u2192 App: 'code', Title: 'main.cpp - corvane'",
                  "[MONITOR] Result: label='productive', source='rules:app', "
                  "confidence=0.97, why='app: code'"));
  session.set_locked(true);
  platform.idle.set_idle_seconds(30);
  next_poll();
  EXPECT_EQ(last_event()["source"], "session-lock");
  // The break still describes the last active window.
  EXPECT_EQ(state->read([](const MonitorState& s) { return s.last_node_key; }),
            "app:code/main.cpp - corvane");
  session.set_locked(false);
  platform.idle.set_idle_seconds(0);
  next_poll();
  EXPECT_THAT(
      take_logs(),
      ElementsAre("[MONITOR] Activity resumed \u2192 App: 'code', Title: 'main.cpp - corvane'",
                  "[MONITOR] Result: label='productive', source='cache(rules:app)', "
                  "confidence=0.97, why='app: code'"));
}

TEST_F(MonitorLoop, OnlyAChangedTitleProgramOrHostClassifiesAgain) {
  struct Case {
    const char* name;
    const char* title;
    const char* exe_path;
    uint64_t handle;
    std::optional<CapturedAddress> address;  // stored before the second poll
    bool classifies;
  };
  const Case cases[] = {
      {"same window", "Inbox", "/usr/bin/thunderbird", 7, std::nullopt, false},
      {"another handle, same texts", "Inbox", "/usr/bin/thunderbird", 8, std::nullopt, false},
      {"the program path's folder", "Inbox", "/opt/thunderbird", 7, std::nullopt, false},
      {"new title", "Drafts", "/usr/bin/thunderbird", 7, std::nullopt, true},
      {"new program", "Inbox", "/usr/bin/mailspring", 7, std::nullopt, true},
      {"a host appears", "Inbox", "/usr/bin/thunderbird", 7,
       CapturedAddress{"mail.example.com", 7, std::nullopt}, true},
      {"a host for another window", "Inbox", "/usr/bin/thunderbird", 7,
       CapturedAddress{"mail.example.com", 9, std::nullopt}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_state();
    show("Inbox", "/usr/bin/thunderbird", 7);
    start();
    take_logs();
    show(c.title, c.exe_path, c.handle);
    if (c.address) url_capture.store(*c.address);
    next_poll();
    EXPECT_EQ(take_logs().size(), c.classifies ? 2u : 0u);
    const Json record = last_event();
    EXPECT_EQ(record["source"], "rules:app");
    EXPECT_EQ(record["window_title"], c.title);
  }
}

TEST_F(MonitorLoop, ASectionChangeAloneKeepsTheRememberedWindow) {
  // Attribution on keeps the address capture on when monitoring starts.
  with_state([](MonitorState& s) { s.attribution_enabled = AttributionSwitch::on; });
  url_capture.store(CapturedAddress{"docs.example.com", 7, "guides"});
  show("Docs", "/usr/bin/chromium", 7);
  start();
  url_capture.store(CapturedAddress{"docs.example.com", 7, "reference"});
  take_logs();
  next_poll();
  EXPECT_THAT(take_logs(), IsEmpty());
  EXPECT_EQ(state->read([](const MonitorState& s) { return s.last_window->section; }), "guides");
  EXPECT_EQ(state->read([](const MonitorState& s) { return s.last_node_key; }),
            "web:docs.example.com/guides");
}

TEST_F(MonitorLoop, AWindowComesBackFromTheCacheOnlyUnderTheContextItWasClassifiedIn) {
  WorkContext context;
  context.projects.push_back({});
  context.projects.back().name = "Payroll";
  update_work_context(platform_services, state, context);
  show("payroll sheet", "/usr/bin/unheard-of");
  start();
  EXPECT_EQ(last_event()["source"], "rules+ml");
  EXPECT_EQ(last_event()["reason"], "project: Payroll | ml p=0.50");
  show("untitled", "/usr/bin/unheard-of");
  next_poll();
  show("payroll sheet", "/usr/bin/unheard-of");
  next_poll();
  EXPECT_EQ(last_event()["source"], "cache(rules+ml)");
  EXPECT_EQ(last_event()["reason"], "project: Payroll | ml p=0.50");

  context.projects.back().name = "PAYROLL";
  update_work_context(platform_services, state, context);
  show("untitled", "/usr/bin/unheard-of");
  next_poll();
  show("payroll sheet", "/usr/bin/unheard-of");
  next_poll();
  EXPECT_EQ(last_event()["source"], "rules+ml");
  EXPECT_EQ(last_event()["reason"], "project: PAYROLL | ml p=0.50");
}

TEST_F(MonitorLoop, TheLearnedModelTakesPartOnlyWhileTheAiLayerIsOn) {
  show("untitled", "/usr/bin/unheard-of");
  start();
  EXPECT_EQ(last_event()["source"], "ml");
  fresh_state();
  with_state([](MonitorState& s) { s.ml_enabled = false; });
  start();
  expect_outcome(last_event(),
                 {"productive", "rules:none", "no rule match", 0.0f, "untitled", "unheard-of"});
}

TEST_F(MonitorLoop, ManualModeReportsTheManualStateWithoutClassifying) {
  with_state([](MonitorState& s) {
    s.manual_mode = true;
    s.manual_state = "break";
  });
  show("main.cpp", "/usr/bin/code");
  start();
  next_poll();
  EXPECT_THAT(take_logs(), IsEmpty());
  for (const Json& record : events()) {
    expect_outcome(record, {"break", "manual", "manual mode", 1.0f, "main.cpp", "code"});
  }
  EXPECT_EQ(events().size(), 2u);
  EXPECT_EQ(state->read([](const MonitorState& s) { return s.last_window->title; }), "main.cpp");
}

TEST_F(MonitorLoop, ShiftHoursTurnTheLabelIntoTheTimerState) {
  struct Case {
    const char* shift;
    bool track_all_day;
    std::optional<int32_t> employee_offset;
    int64_t wall_ms;
    uint64_t idle_secs;
    const char* timer_state;
  };
  const Case cases[] = {
      {"", false, {}, monday_at(10, 0), 0, "overtime"},
      {"", false, {}, monday_at(10, 0), 130, "off_work"},
      {"", true, {}, monday_at(10, 0), 130, "idle"},
      {"09:00-17:30", false, {}, monday_at(17, 30), 0, "productive"},
      {"09:00-17:30", false, {}, monday_at(17, 31), 0, "overtime"},
      {"09:00-17:30", false, {}, monday_at(8, 59), 700, "off_work"},
      {"22:00-06:00", false, {}, monday_at(23, 0), 0, "productive"},
      {"22:00-06:00", false, {}, monday_at(12, 0), 0, "overtime"},
      {"9-17", false, {}, monday_at(3, 0), 0, "productive"},
      // The employee's offset, not the machine's, places the minute: 15:30 UTC is 17:30.
      {"09:00-17:30", false, 120, monday_at(15, 30), 0, "productive"},
      {"09:00-17:30", false, 120, monday_at(15, 31), 0, "overtime"},
  };
  show("main.cpp", "/usr/bin/code");
  platform.clock.set_local_offset_minutes(-600);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shift << " at " << c.wall_ms);
    fresh_state();
    with_state([&](MonitorState& s) {
      s.context.shift_hours = c.shift;
      s.context.track_all_day = c.track_all_day;
      s.context.employee_tz_offset_minutes = c.employee_offset;
    });
    // Without an employee offset the machine's local time decides.
    platform.clock.set_local_offset_minutes(0);
    platform.clock.set_wall_ms(c.wall_ms);
    platform.idle.set_idle_seconds(c.idle_secs);
    start();
    EXPECT_EQ(last_event()["timer_state"], c.timer_state);
    EXPECT_EQ(state->read([](const MonitorState& s) { return s.last_timer_state; }), c.timer_state);
  }
}

TEST_F(MonitorLoop, AStopAndAStartWithinOneIntervalLeaveOneLoop) {
  show("main.cpp", "/usr/bin/code");
  start();
  platform.scheduler.advance(1000);
  stop_activity_monitor(platform_services, state);
  start();
  ASSERT_EQ(events().size(), 2u);
  // The new loop polls at 6, 11, 16 and 21 s; the old one would have added 5, 10, 15 and 20 s.
  platform.scheduler.advance(20'000);
  EXPECT_EQ(events().size(), 6u);
}

TEST_F(MonitorLoop, AStoppedLoopEndsAtItsNextPollWithoutEmitting) {
  show("main.cpp", "/usr/bin/code");
  start();
  stop_activity_monitor(platform_services, state);
  platform.scheduler.advance(30'000);
  EXPECT_EQ(events().size(), 1u);
  EXPECT_EQ(platform.scheduler.pending(), 0u);
}

TEST_F(MonitorLoop, TheDashboardInFrontRunsTheDwellOutsideManualMode) {
  platform.shell.set_native_window_handle("dashboard", 7);
  show("Corvane", "/opt/corvane/corvane", 7);
  start();
  for (int i = 0; i < 4; ++i) next_poll();
  EXPECT_TRUE(state->read([](const MonitorState& s) { return s.engine.dwell_reached; }));
  // Another window ends the dwell.
  show("Corvane", "/opt/corvane/corvane", 8);
  next_poll();
  EXPECT_FALSE(state->read([](const MonitorState& s) { return s.engine.dwell_since.has_value(); }));
  show("Corvane", "/opt/corvane/corvane", 7);
  with_state([](MonitorState& s) { s.manual_mode = true; });
  for (int i = 0; i < 5; ++i) next_poll();
  EXPECT_FALSE(state->read([](const MonitorState& s) { return s.engine.dwell_since.has_value(); }));
}

}  // namespace
}  // namespace corvane
