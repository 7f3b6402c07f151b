// FakePlatform: every fake platform service in one bag, wired together (the
// scheduler runs on the clock, the web views hand their work to it), for tests
// and corvane-script. Owned by the driving thread; the fakes inside are safe
// from any thread.
#pragma once

#include "platform/fake/fake_address_reader.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop_probe.h"
#include "platform/fake/fake_files.h"
#include "platform/fake/fake_foreground_source.h"
#include "platform/fake/fake_idle_source.h"
#include "platform/fake/fake_monitor_info.h"
#include "platform/fake/fake_scheduler.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_web_view_host.h"
#include "platform/fake/fake_window_system.h"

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
  FakeWindowSystem windows;
  FakeWebViewHost web_views{scheduler};
  FakeFiles files;
};

}  // namespace corvane
