// Costs of the window services' periodic work: one timer-bar check that
// walks the full 64 windows above the bar, the auto-hide test, the address
// parser, and a capture turn that skips an unchanged browser window. On the
// fake platform, so the figures are the core's own share of each call.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <vector>

#include "activity_monitor/url_capture_state.h"
#include "common/log.h"
#include "platform/fake/fake_platform.h"
#include "topmost/occluder_sightings.h"
#include "topmost/timer_auto_hide.h"
#include "topmost/topmost_state.h"
#include "topmost/topmost_watch.h"
#include "url_capture/address_parts.h"
#include "url_capture/url_capture.h"

namespace corvane {
namespace {

constexpr uint64_t kBar = 0x100;

FakeWindow shown(uint64_t handle, WindowRect rect, uint32_t pid) {
  FakeWindow w;
  w.handle = handle;
  w.state.visible = true;
  w.state.pid = pid;
  w.state.rect = rect;
  return w;
}

// The bar under 64 windows of this process, none of which counts.
void desktop(FakePlatform& platform) {
  FakeWindow bar = shown(kBar, {760, 0, 1160, 40}, static_cast<uint32_t>(getpid()));
  bar.state.above = true;
  std::vector<FakeWindow> stack{bar};
  for (uint64_t i = 0; i < 64; ++i) {
    stack.push_back(shown(0x1000 + i, {0, 0, 1920, 1080}, static_cast<uint32_t>(getpid())));
  }
  platform.windows.set_stack(stack);
  platform.shell.set_native_window_handle("main", kBar);
}

void BM_TopmostCheckWalking64Windows(benchmark::State& state) {
  FakePlatform platform;
  desktop(platform);
  TopmostState topmost;
  SessionState session;
  const WindowPlatform p{platform.clock,   platform.scheduler, platform.shell,
                         platform.windows, platform.monitors,  topmost,
                         session};
  (void)topmost.accept_wish(1, 1, true);
  topmost.main_window_handle.store(kBar);
  for (auto _ : state) topmost_watch(p);
}
BENCHMARK(BM_TopmostCheckWalking64Windows);

void BM_ShouldHideTimer(benchmark::State& state) {
  FakePlatform platform;
  desktop(platform);
  platform.shell.set_native_window_handle("dashboard", 0x1000);
  platform.windows.set_foreground_window(0x1000);
  TopmostState topmost;
  SessionState session;
  const WindowPlatform p{platform.clock,   platform.scheduler, platform.shell,
                         platform.windows, platform.monitors,  topmost,
                         session};
  for (auto _ : state) benchmark::DoNotOptimize(should_hide_timer(p));
}
BENCHMARK(BM_ShouldHideTimer);

void BM_ParseBrowserAddress(benchmark::State& state) {
  const std::string address =
      "https://user@jira.example.com:8443/Projects/ABC-1234?filter=open&sort=desc#comments";
  for (auto _ : state) benchmark::DoNotOptimize(parse_browser_address(address));
}
BENCHMARK(BM_ParseBrowserAddress);

void BM_CaptureTurnSameBrowserWindow(benchmark::State& state) {
  FakePlatform platform;
  platform.foreground.set_foreground_window(
      ForegroundWindowInfo{"ABC board - Jira", "/opt/google/chrome/chrome", 900, 71});
  platform.address.set_address("https://jira.example.com/projects/ABC");
  UrlCaptureState url_capture;
  url_capture.set_active(true);
  UrlCapture capture(url_capture, platform.foreground, platform.address, platform.clock);
  capture.turn([] {});  // the read; the turns below skip it
  for (auto _ : state) capture.turn([] {});
}
BENCHMARK(BM_CaptureTurnSameBrowserWindow);

}  // namespace
}  // namespace corvane
