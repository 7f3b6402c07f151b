// The Linux back ends of the window services that the desktop program hands
// to the setup hook: the desktop's windows (X11), the session's lock notices
// (logind, else the screen saver) and browser addresses (AT-SPI). The window
// system and the address reader share one X connection of their own; under
// Wayland or without DISPLAY they see no windows and read no addresses.
// Build once at start-up; the window system is safe from any thread, the
// notices and the reader belong to the threads that open them.
#pragma once

#include <memory>

#include "platform/address_reader.h"
#include "platform/linux/sensing/linux_sensing.h"
#include "platform/session_notices.h"
#include "platform/window_system.h"

namespace corvane {

struct LinuxWindowServices {
  std::unique_ptr<WindowSystem> windows;
  std::unique_ptr<SessionNotices> session;
  std::unique_ptr<AddressReader> address;
};

LinuxWindowServices make_linux_window_services(const LinuxSensingSetup& setup);

// make_linux_window_services(sensing_setup_from_environment()).
LinuxWindowServices make_linux_window_services();

}  // namespace corvane
