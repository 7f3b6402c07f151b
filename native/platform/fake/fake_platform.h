// FakePlatform: every fake platform service in one bag, wired together (the
// scheduler runs on the clock), for tests and corvane-script. The window
// geometry is kept as the free-form object it was given until the window
// services that read it exist. Owned by the driving thread; the fakes inside
// are safe from any thread.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/fake/fake_address_reader.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop_probe.h"
#include "platform/fake/fake_foreground_source.h"
#include "platform/fake/fake_idle_source.h"
#include "platform/fake/fake_monitor_info.h"
#include "platform/fake/fake_scheduler.h"
#include "platform/fake/fake_shell.h"

namespace corvane {

struct FakePlatform {
  FakeClock clock;
  FakeScheduler scheduler{clock};
  FakeShell shell;
  FakeIdleSource idle;
  FakeForegroundSource foreground;
  FakeAddressReader address;
  FakeDesktopProbe desktop;
  FakeMonitorInfo monitors;
  nlohmann::json window_geometry = nlohmann::json::object();
};

}  // namespace corvane
