// Which X display the sensing back end reads, decided from the session's
// environment. Under Wayland the X server (XWayland) sees neither the native
// windows nor their input, so its answers would be wrong rather than missing:
// there the back end reads no display and the monitor's "no window" and
// "no idle reading" paths apply. Pure; safe from any thread.
#pragma once

#include <optional>
#include <string>

namespace corvane {

struct SessionEnvironment {
  std::optional<std::string> display;          // DISPLAY
  std::optional<std::string> wayland_display;  // WAYLAND_DISPLAY
  std::optional<std::string> session_type;     // XDG_SESSION_TYPE
};

SessionEnvironment session_environment_from_process();

// The display name to connect to, or none.
std::optional<std::string> sensing_display(const SessionEnvironment& env);

}  // namespace corvane
