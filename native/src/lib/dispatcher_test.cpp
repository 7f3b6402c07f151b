#include "lib/dispatcher.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activity_monitor/monitor_test_support.h"
#include "classifier/rule_catalog.h"
#include "lib/command_table.h"
#include "lib/core_services.h"
#include "platform/fake/fake_platform.h"
#include "session_log/test_folder.h"

namespace corvane {
namespace {

using nlohmann::json;

class DispatcherTest : public ::testing::Test {
 protected:
  // Invokes `name`; every answer is noted as "ok: JSON" or "error: TEXT".
  bool call(const std::string& name, json args = json::object()) {
    return dispatcher.invoke(CommandCall{name, std::move(args), "main",
                                         [this](Result<std::string> reply) {
                                           answers.push_back(reply ? "ok: " + *reply
                                                                   : "error: " + reply.error());
                                         }});
  }

  // Runs the call to its end (a task command included) and gives its one answer.
  std::string answer(const std::string& name, json args = json::object()) {
    answers.clear();
    EXPECT_TRUE(call(name, std::move(args))) << name;
    platform.scheduler.run_until_idle();
    EXPECT_EQ(answers.size(), 1u) << name;
    return answers.empty() ? "" : answers.back();
  }

  FakePlatform platform;
  CoreServices services{platform.clock, platform.scheduler, platform.shell, platform.files};
  Dispatcher dispatcher{services};
  std::vector<std::string> answers;
};

struct Row {
  const char* name;
  RunMode run;
  LockMode lock;
  std::vector<std::string> keys;
};

TEST(CommandTable, HoldsTheTwentySevenCommandsWithTheirRunAndLockModes) {
  using enum RunMode;
  using enum LockMode;
  const std::vector<Row> expected = {
      {"greet", kAtOnce, kNone, {"name"}},
      {"assert_topmost", kAtOnce, kNone, {"epoch", "seq", "desired"}},
      {"arm_webview_crash_recovery", kAtOnce, kNone, {"label"}},
      {"enable_webview_credential_autofill", kAtOnce, kNone, {"label"}},
      {"should_timer_be_hidden", kAtOnce, kNone, {}},
      {"get_foreground_monitor_rect", kAtOnce, kNone, {}},
      {"check_declarations", kAtOnce, kNone, {"projects"}},
      {"recent_places", kAtOnce, kNone, {}},
      {"set_session_diagnostics", kAtOnce, kNone, {"enabled"}},
      {"session_diagnostics_enabled", kAtOnce, kNone, {}},
      {"session_log_dir", kAtOnce, kNone, {}},
      {"session_sizing_report", kAtOnce, kNone, {}},
      {"start_activity_monitor", kTask, kWrite, {}},
      {"stop_activity_monitor", kTask, kWrite, {}},
      {"get_current_activity", kTask, kWrite, {}},
      {"set_ml_enabled", kTask, kWrite, {"enabled"}},
      {"set_manual_mode", kTask, kWrite, {"enabled"}},
      {"set_break_override", kTask, kWrite, {"enabled"}},
      {"update_work_context", kTask, kWrite, {"context"}},
      {"set_attribution_enabled", kTask, kWrite, {"enabled"}},
      {"set_pinned_task", kTask, kWrite, {"taskId", "taskTitle", "projectId", "entityType"}},
      {"set_app_context", kTask, kWrite, {"context"}},
      {"set_manual_state", kTask, kWrite, {"activity"}},
      {"take_attribution_signal", kTask, kRead, {}},
      {"record_attribution_action", kTask, kRead, {"action", "target"}},
      {"record_correction", kTask, kRead, {"appName", "windowTitle", "label"}},
      {"get_rule_catalog", kTask, kNone, {}},
  };
  const auto table = command_table();
  ASSERT_EQ(table.size(), 27u);
  ASSERT_EQ(expected.size(), 27u);
  int at_once = 0;
  for (const Row& row : expected) {
    SCOPED_TRACE(row.name);
    const CommandSpec* spec = find_command(row.name);
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->run, row.run);
    EXPECT_EQ(spec->lock, row.lock);
    std::vector<std::string> keys;
    for (const ArgSpec& arg : spec->args) keys.emplace_back(arg.key);
    EXPECT_EQ(keys, row.keys);
    if (row.run == kAtOnce) ++at_once;
  }
  EXPECT_EQ(at_once, 12);
}

TEST(CommandTable, ACommandHasABodyExactlyWhenItIsNotListedAsUnavailable) {
  std::set<std::string_view> unavailable;
  for (std::string_view name : commands_not_available()) {
    EXPECT_NE(find_command(name), nullptr) << name;
    EXPECT_TRUE(unavailable.insert(name).second) << "listed twice: " << name;
  }
  for (const CommandSpec& spec : command_table()) {
    EXPECT_EQ(spec.body == nullptr, unavailable.count(spec.name) == 1) << spec.name;
  }
}

TEST_F(DispatcherTest, OnlyTheExactNameMatches) {
  for (const char* name : {"Greet", "GREET", "greet ", " greet", "gree", "set_ml", "", "greet\n"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(call(name, {{"name", "Ada"}}));
  }
  platform.scheduler.run_until_idle();
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(Dispatcher::command_not_found("Greet"), "command Greet not found");
}

TEST_F(DispatcherTest, GreetPutsTheNameInAsItStands) {
  EXPECT_EQ(answer("greet", {{"name", "Ada"}}), R"(ok: "Hello, Ada! Welcome to Corvane.")");
  EXPECT_EQ(answer("greet", {{"name", ""}}), R"(ok: "Hello, ! Welcome to Corvane.")");
  EXPECT_EQ(answer("greet", {{"name", "\"Bo\"\n"}}),
            R"(ok: "Hello, \"Bo\"\n! Welcome to Corvane.")");
}

TEST_F(DispatcherTest, AtOnceCommandsAnswerInsideTheCall) {
  ASSERT_TRUE(call("greet", {{"name", "Ada"}}));
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(platform.scheduler.pending(), 0u);
}

TEST_F(DispatcherTest, ArgumentErrorsNameTheFirstBadKey) {
  struct Case {
    const char* command;
    const char* args;
    const char* error;
  };
  const Case cases[] = {
      {"greet", "{}", "invalid args `name` for command `greet`: missing field `name`"},
      {"greet", R"({"name": null})",
       "invalid args `name` for command `greet`: invalid type: null, expected a string"},
      {"assert_topmost", R"({"epoch": 1.5, "seq": 1, "desired": true})",
       "invalid args `epoch` for command `assert_topmost`: invalid type: floating point `1.5`, "
       "expected u32"},
      {"assert_topmost", R"({"epoch": -1, "seq": 1, "desired": true})",
       "invalid args `epoch` for command `assert_topmost`: invalid value: integer `-1`, expected "
       "u32"},
      {"assert_topmost", R"({"epoch": 4294967296, "seq": 1, "desired": true})",
       "invalid args `epoch` for command `assert_topmost`: invalid value: integer `4294967296`, "
       "expected u32"},
      {"assert_topmost", R"({"epoch": 1, "desired": true})",
       "invalid args `seq` for command `assert_topmost`: missing field `seq`"},
      {"assert_topmost", R"({"epoch": 1, "seq": "2"})",
       "invalid args `seq` for command `assert_topmost`: invalid type: string \"2\", expected u64"},
      {"assert_topmost", R"({"epoch": 1, "seq": 2, "desired": "yes"})",
       "invalid args `desired` for command `assert_topmost`: invalid type: string \"yes\", "
       "expected a boolean"},
      {"arm_webview_crash_recovery", R"({"label": null})",
       "invalid args `label` for command `arm_webview_crash_recovery`: invalid type: null, "
       "expected a string"},
      {"check_declarations", R"({"projects": null})",
       "invalid args `projects` for command `check_declarations`: invalid type: null, expected a "
       "sequence"},
      {"check_declarations", R"({"projects": [3]})",
       "invalid args `projects` for command `check_declarations`: invalid type: integer `3`, "
       "expected struct DeclaredInput"},
      {"set_session_diagnostics", "{}",
       "invalid args `enabled` for command `set_session_diagnostics`: missing field `enabled`"},
      // Task commands: the task answers the error and goes no further.
      {"set_manual_mode", R"({"enabled": 1})",
       "invalid args `enabled` for command `set_manual_mode`: invalid type: integer `1`, expected "
       "a boolean"},
      {"update_work_context", "{}",
       "invalid args `context` for command `update_work_context`: missing field `context`"},
      {"set_app_context", R"({"context": "dashboard"})",
       "invalid args `context` for command `set_app_context`: invalid type: string "
       "\"dashboard\", expected struct AppCtx"},
      {"set_pinned_task", R"({"taskId": 7})",
       "invalid args `taskId` for command `set_pinned_task`: invalid type: integer `7`, expected "
       "a string"},
      {"set_manual_state", "{}",
       "invalid args `activity` for command `set_manual_state`: missing field `activity`"},
      {"record_attribution_action", R"({"action": "confirm", "target": false})",
       "invalid args `target` for command `record_attribution_action`: invalid type: boolean "
       "`false`, expected a string"},
      {"record_correction", R"({"appName": "Code", "label": "idle"})",
       "invalid args `windowTitle` for command `record_correction`: missing field `windowTitle`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.args);
    EXPECT_EQ(answer(c.command, json::parse(c.args)), std::string("error: ") + c.error);
  }
}

TEST_F(DispatcherTest, ReadArgumentsReachTheBodyOrItsStandIn) {
  struct Case {
    const char* command;
    const char* args;
    const char* answer;
  };
  // Optional arguments may be missing or null; unknown keys are ignored.
  const Case cases[] = {
      {"assert_topmost", R"({"epoch": 4294967295, "seq": 18446744073709551615, "desired": false})",
       "ok: null"},
      {"check_declarations", R"({"projects": []})", "ok: []"},
      {"set_pinned_task", "{}", "ok: null"},
      {"set_pinned_task", R"({"taskId": null, "taskTitle": null, "projectId": "p", "x": 1})",
       "ok: null"},
      {"set_app_context", "{}", "ok: null"},
      {"set_app_context", R"({"context": null})", "ok: null"},
      {"set_app_context", R"({"context": {"mode": "neutral"}})", "ok: null"},
      {"record_attribution_action", R"({"action": "Confirm"})", "ok: null"},
      {"set_manual_state", R"({"activity": "break"})", "ok: null"},
      {"take_attribution_signal", "{}", "ok: null"},
  };
  services.monitor = make_monitor_handle(build_monitor_state_with_model(untrained_model()));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.args);
    EXPECT_EQ(answer(c.command, json::parse(c.args)), c.answer);
  }
  EXPECT_EQ(services.monitor->read([](const MonitorState& s) { return s.manual_state; }), "break");
}

TEST_F(DispatcherTest, MonitorCommandsNeedTheStateTheSetupHookRegisters) {
  for (const CommandSpec& spec : command_table()) {
    if (spec.run != RunMode::kTask || spec.name == "get_rule_catalog") continue;
    SCOPED_TRACE(spec.name);
    json args = json::object();
    for (const ArgSpec& arg : spec.args) {
      if (arg.kind == ArgKind::kBool) args[std::string(arg.key)] = true;
      if (arg.kind == ArgKind::kText) args[std::string(arg.key)] = "productive";
    }
    if (spec.name == "update_work_context") {
      args["context"] = json::parse(R"({"employee_role": "", "department": "", "team": "",
          "seniority": "", "shift_hours": "", "projects": [], "tasks": [], "active_incidents": []})");
    }
    EXPECT_EQ(answer(std::string(spec.name), args),
              "error: state not managed for command `" + std::string(spec.name) + "`");
  }
  // The catalogue needs no state.
  EXPECT_EQ(answer("get_rule_catalog"), "ok: " + write_rule_catalog(rule_catalog()));
}

TEST_F(DispatcherTest, StartedMonitoringPollsOnTheInjectedSensing) {
  FakeIdleSource idle;
  idle.set_idle_seconds(130);
  services.idle = &idle;
  services.monitor = make_monitor_handle(build_monitor_state_with_model(untrained_model()));
  EXPECT_EQ(answer("start_activity_monitor"), "ok: null");
  platform.scheduler.advance(5000);
  const std::vector<EmittedEvent> events = platform.shell.emitted();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(json::parse(events[1].payload_json)["reason"], "no input \u2265 120s");
  EXPECT_EQ(answer("stop_activity_monitor"), "ok: null");
  EXPECT_EQ(json::parse(answer("get_current_activity").substr(4))["category"], "idle");
}

TEST_F(DispatcherTest, TaskCommandsAnswerFromTheSchedulerNotInsideTheCall) {
  ASSERT_TRUE(call("set_manual_mode", {{"enabled", "no"}}));
  ASSERT_TRUE(call("get_current_activity"));
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(platform.scheduler.pending(), 2u);

  platform.scheduler.run_until_idle();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0],
            "error: invalid args `enabled` for command `set_manual_mode`: invalid type: string "
            "\"no\", expected a boolean");
  EXPECT_EQ(answers[1], "error: state not managed for command `get_current_activity`");
}

TEST_F(DispatcherTest, SessionDiagnosticsEnabledReadsTheSwitchEachCall) {
  EXPECT_EQ(answer("session_diagnostics_enabled"), "ok: false");
  TestFolder data;
  services.session_log.open(platform.files, data.path(), platform.clock);
  ASSERT_TRUE(services.session_log.set_diagnostics(true).ok());
  EXPECT_EQ(answer("session_diagnostics_enabled"), "ok: true");
  ASSERT_TRUE(services.session_log.set_diagnostics(false).ok());
  EXPECT_EQ(answer("session_diagnostics_enabled"), "ok: false");
}

TEST_F(DispatcherTest, SessionLogDirIsNullUntilTheRecorderIsOpened) {
  EXPECT_EQ(answer("session_log_dir"), "ok: null");
  TestFolder data;
  services.session_log.open(platform.files, data.path(), platform.clock);
  EXPECT_EQ(answer("session_log_dir"), "ok: \"" + (data.path() / "harness-c").string() + "\"");
}

}  // namespace
}  // namespace corvane
