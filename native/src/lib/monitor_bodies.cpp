#include "lib/monitor_bodies.h"

#include <string_view>

#include "activity_monitor/monitor_commands.h"
#include "lib/core_services.h"

namespace corvane {
namespace {

class NothingIdle final : public IdleSource {
 public:
  uint64_t idle_seconds() const override { return 0; }
};

class NoForeground final : public ForegroundSource {
 public:
  std::optional<ForegroundWindowInfo> foreground_window() const override { return std::nullopt; }
};

class NoDesktop final : public DesktopProbe {
 public:
  bool desktop_reachable() const override { return false; }
};

const NothingIdle kNothingIdle;
const NoForeground kNoForeground;
const NoDesktop kNoDesktop;

// The monitor state, or the error a command answers before setup registered it.
Result<MonitorHandle> monitor_of(CoreServices& services, std::string_view command) {
  if (services.monitor) return services.monitor;
  return make_error("state not managed for command `" + std::string(command) + "`");
}

const std::string& text_arg(const CommandArgs& args, size_t i) {
  return std::get<std::string>(args[i]);
}
const std::optional<std::string>& optional_text_arg(const CommandArgs& args, size_t i) {
  return std::get<std::optional<std::string>>(args[i]);
}
bool bool_arg(const CommandArgs& args, size_t i) { return std::get<bool>(args[i]); }

// Runs `command` on the registered state.
template <typename Fn>
Result<std::string> with_monitor(CoreServices& services, std::string_view name, Fn&& command) {
  Result<MonitorHandle> state = monitor_of(services, name);
  if (!state) return std::move(state).take_error();
  return std::string(command(*state));
}

}  // namespace

MonitorPlatform monitor_platform(CoreServices& services) {
  return MonitorPlatform{services.clock,
                         services.scheduler,
                         services.shell,
                         services.idle ? *services.idle : kNothingIdle,
                         services.foreground ? *services.foreground : kNoForeground,
                         services.desktop ? *services.desktop : kNoDesktop,
                         services.url_capture,
                         services.session,
                         services.session_log};
}

Result<std::string> start_activity_monitor_body(CoreServices& services, const CommandArgs&) {
  return with_monitor(services, "start_activity_monitor", [&](const MonitorHandle& state) {
    return start_activity_monitor(monitor_platform(services), state);
  });
}

Result<std::string> stop_activity_monitor_body(CoreServices& services, const CommandArgs&) {
  return with_monitor(services, "stop_activity_monitor", [&](const MonitorHandle& state) {
    return stop_activity_monitor(monitor_platform(services), state);
  });
}

Result<std::string> get_current_activity_body(CoreServices& services, const CommandArgs&) {
  return with_monitor(services, "get_current_activity", [&](const MonitorHandle& state) {
    return get_current_activity(state, services.clock);
  });
}

Result<std::string> set_ml_enabled_body(CoreServices& services, const CommandArgs& args) {
  return with_monitor(services, "set_ml_enabled", [&](const MonitorHandle& state) {
    return set_ml_enabled(state, services.clock, bool_arg(args, 0));
  });
}

Result<std::string> set_manual_mode_body(CoreServices& services, const CommandArgs& args) {
  return with_monitor(services, "set_manual_mode", [&](const MonitorHandle& state) {
    return set_manual_mode(monitor_platform(services), state, bool_arg(args, 0));
  });
}

Result<std::string> set_break_override_body(CoreServices& services, const CommandArgs& args) {
  return with_monitor(services, "set_break_override", [&](const MonitorHandle& state) {
    return set_break_override(monitor_platform(services), state, bool_arg(args, 0));
  });
}

Result<std::string> update_work_context_body(CoreServices& services, const CommandArgs& args) {
  return with_monitor(services, "update_work_context", [&](const MonitorHandle& state) {
    return update_work_context(monitor_platform(services), state, std::get<WorkContext>(args[0]));
  });
}

Result<std::string> set_attribution_enabled_body(CoreServices& services, const CommandArgs& args) {
  return with_monitor(services, "set_attribution_enabled", [&](const MonitorHandle& state) {
    return set_attribution_enabled(monitor_platform(services), state, bool_arg(args, 0));
  });
}

Result<std::string> set_pinned_task_body(CoreServices& services, const CommandArgs& args) {
  return with_monitor(services, "set_pinned_task", [&](const MonitorHandle& state) {
    return set_pinned_task(state, services.clock, optional_text_arg(args, 0),
                           optional_text_arg(args, 1), optional_text_arg(args, 2),
                           optional_text_arg(args, 3));
  });
}

Result<std::string> set_app_context_body(CoreServices& services, const CommandArgs& args) {
  return with_monitor(services, "set_app_context", [&](const MonitorHandle& state) {
    return set_app_context(state, std::get<std::optional<AppCtx>>(args[0]));
  });
}

Result<std::string> set_manual_state_body(CoreServices& services, const CommandArgs& args) {
  return with_monitor(services, "set_manual_state", [&](const MonitorHandle& state) {
    return set_manual_state(state, text_arg(args, 0));
  });
}

Result<std::string> take_attribution_signal_body(CoreServices& services, const CommandArgs&) {
  return with_monitor(services, "take_attribution_signal",
                      [](const MonitorHandle& state) { return take_attribution_signal(state); });
}

Result<std::string> record_attribution_action_body(CoreServices& services,
                                                   const CommandArgs& args) {
  return with_monitor(services, "record_attribution_action", [&](const MonitorHandle& state) {
    return record_attribution_action(monitor_platform(services), state, text_arg(args, 0),
                                     optional_text_arg(args, 1));
  });
}

Result<std::string> record_correction_body(CoreServices& services, const CommandArgs& args) {
  Result<MonitorHandle> state = monitor_of(services, "record_correction");
  if (!state) return std::move(state).take_error();
  return record_correction(*state, text_arg(args, 0), text_arg(args, 1), text_arg(args, 2));
}

Result<std::string> get_rule_catalog_body(CoreServices&, const CommandArgs&) {
  return get_rule_catalog();
}

}  // namespace corvane
