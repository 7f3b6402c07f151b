#include "lib/dispatcher.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/json_write.h"
#include "lib/command_args.h"
#include "lib/command_table.h"
#include "lib/core_services.h"
#include "lib/diagnostics_bodies.h"
#include "lib/monitor_bodies.h"
#include "lib/window_bodies.h"

namespace corvane {
namespace {

constexpr RunMode kAtOnce = RunMode::kAtOnce;
constexpr RunMode kTask = RunMode::kTask;
constexpr LockMode kNoLock = LockMode::kNone;
constexpr LockMode kRead = LockMode::kRead;
constexpr LockMode kWrite = LockMode::kWrite;

// Argument lists, each in the order its command reads them.
constexpr std::span<const ArgSpec> kNoArgs{};
constexpr ArgSpec kGreetArgs[] = {{"name", ArgKind::kText}};
constexpr ArgSpec kTopmostArgs[] = {
    {"epoch", ArgKind::kU32}, {"seq", ArgKind::kU64}, {"desired", ArgKind::kBool}};
constexpr ArgSpec kLabelArgs[] = {{"label", ArgKind::kText}};
constexpr ArgSpec kProjectsArgs[] = {{"projects", ArgKind::kDeclaredInputs}};
constexpr ArgSpec kEnabledArgs[] = {{"enabled", ArgKind::kBool}};
constexpr ArgSpec kWorkContextArgs[] = {{"context", ArgKind::kWorkContext}};
constexpr ArgSpec kPinnedTaskArgs[] = {{"taskId", ArgKind::kOptionalText},
                                       {"taskTitle", ArgKind::kOptionalText},
                                       {"projectId", ArgKind::kOptionalText},
                                       {"entityType", ArgKind::kOptionalText}};
constexpr ArgSpec kAppContextArgs[] = {{"context", ArgKind::kOptionalAppCtx}};
constexpr ArgSpec kManualStateArgs[] = {{"activity", ArgKind::kText}};
constexpr ArgSpec kAttributionActionArgs[] = {{"action", ArgKind::kText},
                                              {"target", ArgKind::kOptionalText}};
constexpr ArgSpec kCorrectionArgs[] = {{"appName", ArgKind::kText},
                                       {"windowTitle", ArgKind::kText},
                                       {"label", ArgKind::kText}};

Result<std::string> greet(CoreServices&, const CommandArgs& args) {
  std::string text = "Hello, ";
  text.append(std::get<std::string>(args[0])).append("! Welcome to Corvane.");
  std::string reply;
  append_json_string(reply, text);
  return reply;
}

Result<std::string> session_diagnostics_enabled(CoreServices& services, const CommandArgs&) {
  return std::string(services.session_log.enabled() ? "true" : "false");
}

Result<std::string> session_log_dir(CoreServices& services, const CommandArgs&) {
  const std::filesystem::path* dir = services.session_log.harness_dir();
  if (dir == nullptr) return std::string("null");
  std::string reply;
  append_json_string(reply, dir->string());
  return reply;
}

// The one table of the program's commands.
constexpr CommandSpec kCommands[] = {
    {"greet", kAtOnce, kNoLock, kGreetArgs, &greet},
    {"assert_topmost", kAtOnce, kNoLock, kTopmostArgs, &assert_topmost_body},
    {"arm_webview_crash_recovery", kAtOnce, kNoLock, kLabelArgs, &arm_webview_crash_recovery_body},
    {"enable_webview_credential_autofill", kAtOnce, kNoLock, kLabelArgs,
     &enable_webview_credential_autofill_body},
    {"should_timer_be_hidden", kAtOnce, kNoLock, kNoArgs, &should_timer_be_hidden_body},
    {"get_foreground_monitor_rect", kAtOnce, kNoLock, kNoArgs, &get_foreground_monitor_rect_body},
    {"check_declarations", kAtOnce, kNoLock, kProjectsArgs, &check_declarations_body},
    {"recent_places", kAtOnce, kNoLock, kNoArgs, &recent_places_body},
    {"set_session_diagnostics", kAtOnce, kNoLock, kEnabledArgs, &set_session_diagnostics_body},
    {"session_diagnostics_enabled", kAtOnce, kNoLock, kNoArgs, &session_diagnostics_enabled},
    {"session_log_dir", kAtOnce, kNoLock, kNoArgs, &session_log_dir},
    {"session_sizing_report", kAtOnce, kNoLock, kNoArgs, &session_sizing_report_body},
    {"start_activity_monitor", kTask, kWrite, kNoArgs, &start_activity_monitor_body},
    {"stop_activity_monitor", kTask, kWrite, kNoArgs, &stop_activity_monitor_body},
    {"get_current_activity", kTask, kWrite, kNoArgs, &get_current_activity_body},
    {"set_ml_enabled", kTask, kWrite, kEnabledArgs, &set_ml_enabled_body},
    {"set_manual_mode", kTask, kWrite, kEnabledArgs, &set_manual_mode_body},
    {"set_break_override", kTask, kWrite, kEnabledArgs, &set_break_override_body},
    {"update_work_context", kTask, kWrite, kWorkContextArgs, &update_work_context_body},
    {"set_attribution_enabled", kTask, kWrite, kEnabledArgs, &set_attribution_enabled_body},
    {"set_pinned_task", kTask, kWrite, kPinnedTaskArgs, &set_pinned_task_body},
    {"set_app_context", kTask, kWrite, kAppContextArgs, &set_app_context_body},
    {"set_manual_state", kTask, kWrite, kManualStateArgs, &set_manual_state_body},
    {"take_attribution_signal", kTask, kRead, kNoArgs, &take_attribution_signal_body},
    {"record_attribution_action", kTask, kRead, kAttributionActionArgs,
     &record_attribution_action_body},
    {"record_correction", kTask, kRead, kCorrectionArgs, &record_correction_body},
    {"get_rule_catalog", kTask, kNoLock, kNoArgs, &get_rule_catalog_body},
};

// Commands whose bodies come with later work. A body that lands goes into its
// row above and takes its name off this list.
constexpr std::array<std::string_view, 0> kNotAvailableNames{};

bool is_not_available(std::string_view name) {
  return std::find(std::begin(kNotAvailableNames), std::end(kNotAvailableNames), name) !=
         std::end(kNotAvailableNames);
}

// Reads the arguments, runs the body and answers the call exactly once. For a
// task command this runs on a worker.
void run_command(const CommandSpec& command, CoreServices& services, CommandCall& call) {
  Result<CommandArgs> args = read_command_args(command, call.args);
  if (!args) {
    call.respond(std::move(args).take_error());
    return;
  }
  if (is_not_available(command.name) || command.body == nullptr) {
    call.respond(make_error(std::string(kNotAvailable)));
    return;
  }
  call.respond(command.body(services, *args));
}

}  // namespace

std::span<const CommandSpec> command_table() { return kCommands; }

const CommandSpec* find_command(std::string_view name) {
  for (const CommandSpec& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

std::span<const std::string_view> commands_not_available() { return kNotAvailableNames; }

bool Dispatcher::invoke(CommandCall call) {
  const CommandSpec* command = find_command(call.name);
  if (command == nullptr) return false;
  if (command->run == RunMode::kAtOnce) {
    run_command(*command, services_, call);
    return true;
  }
  // The task owns the call; the dispatcher neither waits for it nor keeps it.
  services_.scheduler.post([command, &services = services_, call = std::move(call)]() mutable {
    run_command(*command, services, call);
  });
  return true;
}

std::string Dispatcher::command_not_found(const std::string& name) {
  return "command " + name + " not found";
}

}  // namespace corvane
