// The bodies of the monitor's fifteen task commands as the command table
// holds them: each unpacks its read arguments, finds the registered monitor
// state and hands over to the activity monitor's command. Run on workers of
// the asynchronous runtime, like every task command.
#pragma once

#include "activity_monitor/monitor_platform.h"
#include "common/result.h"
#include "lib/command_table.h"

namespace corvane {

// The platform as the monitor sees it; missing sensing reads as "nothing sensed".
MonitorPlatform monitor_platform(CoreServices& services);

Result<std::string> start_activity_monitor_body(CoreServices& services, const CommandArgs& args);
Result<std::string> stop_activity_monitor_body(CoreServices& services, const CommandArgs& args);
Result<std::string> get_current_activity_body(CoreServices& services, const CommandArgs& args);
Result<std::string> set_ml_enabled_body(CoreServices& services, const CommandArgs& args);
Result<std::string> set_manual_mode_body(CoreServices& services, const CommandArgs& args);
Result<std::string> set_break_override_body(CoreServices& services, const CommandArgs& args);
Result<std::string> update_work_context_body(CoreServices& services, const CommandArgs& args);
Result<std::string> set_attribution_enabled_body(CoreServices& services, const CommandArgs& args);
Result<std::string> set_pinned_task_body(CoreServices& services, const CommandArgs& args);
Result<std::string> set_app_context_body(CoreServices& services, const CommandArgs& args);
Result<std::string> set_manual_state_body(CoreServices& services, const CommandArgs& args);
Result<std::string> take_attribution_signal_body(CoreServices& services, const CommandArgs& args);
Result<std::string> record_attribution_action_body(CoreServices& services, const CommandArgs& args);
Result<std::string> record_correction_body(CoreServices& services, const CommandArgs& args);
Result<std::string> get_rule_catalog_body(CoreServices& services, const CommandArgs& args);

}  // namespace corvane
