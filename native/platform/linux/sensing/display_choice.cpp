#include "platform/linux/sensing/display_choice.h"

#include <cstdlib>

namespace corvane {
namespace {

std::optional<std::string> env_value(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

SessionEnvironment session_environment_from_process() {
  return SessionEnvironment{env_value("DISPLAY"), env_value("WAYLAND_DISPLAY"),
                            env_value("XDG_SESSION_TYPE")};
}

std::optional<std::string> sensing_display(const SessionEnvironment& env) {
  if (!env.display || env.display->empty()) return std::nullopt;
  // The login manager's word on the session type wins over a leftover
  // WAYLAND_DISPLAY (a nested compositor inside an X session, say).
  if (env.session_type == "x11") return env.display;
  if (env.session_type == "wayland") return std::nullopt;
  if (env.wayland_display && !env.wayland_display->empty()) return std::nullopt;
  return env.display;
}

}  // namespace corvane
