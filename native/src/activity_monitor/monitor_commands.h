// The monitor's commands, as the command dispatcher calls them once it has
// read their arguments: starting and stopping monitoring, the user's
// overrides, the work context and attribution feedback, and the classifier's
// corrections and catalogue. Each answers the JSON text of its reply ("null"
// when there is nothing to return); none of them fails once its arguments
// are read, but for a correction that could not be saved.
//
// Thread rules: each runs on a worker of the asynchronous runtime and takes
// the monitor state's lock at most once, for its whole change, its log lines
// and its setting of the address-capture switch; `record_correction` holds it
// only to pick up the model and retrains on a thread of its own.
#pragma once

#include <optional>
#include <string>

#include "activity_monitor/monitor_platform.h"
#include "activity_monitor/monitor_state.h"
#include "activity_monitor/url_capture_state.h"
#include "common/result.h"
#include "work_context/app_ctx.h"
#include "work_context/work_context.h"

namespace corvane {

// The stored context keeps at most this many projects and tasks, the first ones sent.
inline constexpr size_t MAX_CONTEXT_PROJECTS = 50;
inline constexpr size_t MAX_CONTEXT_TASKS = 400;

// Whether the address capture may read browser addresses: monitoring runs,
// outside manual mode and a user break, the workstation is unlocked, and
// attribution is on or a company rule matches on "domain".
bool url_capture_wanted(const MonitorState& state, bool session_locked);

std::string start_activity_monitor(const MonitorPlatform& platform, const MonitorHandle& state);
std::string stop_activity_monitor(const MonitorPlatform& platform, const MonitorHandle& state);
std::string get_current_activity(const MonitorHandle& state, const Clock& clock);
std::string set_manual_mode(const MonitorPlatform& platform, const MonitorHandle& state,
                            bool enabled);
std::string set_break_override(const MonitorPlatform& platform, const MonitorHandle& state,
                               bool enabled);
std::string set_ml_enabled(const MonitorHandle& state, const Clock& clock, bool enabled);

std::string update_work_context(const MonitorPlatform& platform, const MonitorHandle& state,
                                WorkContext context);
std::string set_attribution_enabled(const MonitorPlatform& platform, const MonitorHandle& state,
                                    bool enabled);
std::string set_pinned_task(const MonitorHandle& state, const Clock& clock,
                            const std::optional<std::string>& task_id,
                            const std::optional<std::string>& task_title,
                            const std::optional<std::string>& project_id,
                            const std::optional<std::string>& entity_type);
std::string set_app_context(const MonitorHandle& state, std::optional<AppCtx> context);
std::string take_attribution_signal(const MonitorHandle& state);
std::string record_attribution_action(const MonitorPlatform& platform, const MonitorHandle& state,
                                      const std::string& action,
                                      const std::optional<std::string>& target);
std::string set_manual_state(const MonitorHandle& state, const std::string& activity);

// Fails, after the retrain, when the correction could not be saved.
[[nodiscard]] Result<std::string> record_correction(const MonitorHandle& state,
                                                    const std::string& app_name,
                                                    const std::string& window_title,
                                                    const std::string& label);
std::string get_rule_catalog();

}  // namespace corvane
