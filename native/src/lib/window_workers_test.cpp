#include "lib/window_workers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "activity_monitor/monitor_test_support.h"
#include "lib/core_services.h"
#include "platform/fake/fake_session_notices.h"
#include "topmost/topmost_test_support.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WindowWorkers : public WindowServicesTest {
 protected:
  WindowWorkers() {
    services.windows = &platform.windows;
    services.monitors = &platform.monitors;
  }

  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const EmittedEvent& e : platform.shell.emitted()) out.push_back(e.name);
    return out;
  }

  CoreServices services{platform.clock, platform.scheduler, platform.shell, platform.files};
};

TEST_F(WindowWorkers, NoticesReachTheFrontEndAndAnUnlockPinsTheBar) {
  desktop_with_bar();
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  wish_on(services.topmost);

  deliver_session_notice(services, SessionNotice::kLock);
  EXPECT_TRUE(services.session.locked());
  deliver_session_notice(services, SessionNotice::kUnlock);
  platform.scheduler.run_until_idle();
  EXPECT_FALSE(services.session.locked());
  EXPECT_THAT(events(), ElementsAre("session-locked", "session-unlocked"));
  EXPECT_THAT(logs, ElementsAre("[SESSION] Workstation locked", "[SESSION] Workstation unlocked"));
  // The unlock pins the bar on the UI thread.
  EXPECT_THAT(pins(), ElementsAre(kBar));
}

TEST_F(WindowWorkers, TheSessionThreadDeliversItsSourcesNotices) {
  FakeSessionNotices source({SessionNotice::kLock});
  const SetupWorkers workers = window_workers(services, {&source, nullptr});
  ASSERT_TRUE(workers.session_window);
  EXPECT_FALSE(workers.start_url_capture);
  workers.session_window(services);
  EXPECT_THAT(logs,
              ElementsAre("[SESSION] Session monitor started", "[SESSION] Workstation locked"));
  EXPECT_THAT(events(), ElementsAre("session-locked"));

  EXPECT_FALSE(window_workers(services, {}).session_window);
}

TEST_F(WindowWorkers, TheWatchAndTheResumeWatcherRunOnTheScheduler) {
  desktop_with_bar();
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  services.topmost.main_window_handle.store(kBar);
  wish_on(services.topmost);
  const SetupWorkers workers = window_workers(services, {});
  const WorkerStop stop_watch = workers.start_topmost_watch(services);
  const WorkerStop stop_resume = workers.start_resume_watcher(
      services, make_monitor_handle(build_monitor_state_with_model(untrained_model())));
  platform.scheduler.advance(3000);
  EXPECT_THAT(pins(), ElementsAre(kBar));  // the watch's first check
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  platform.clock.set_wall_ms(platform.clock.wall_ms() + 60'000);
  platform.scheduler.advance(7000);
  EXPECT_THAT(events(), ElementsAre("system-resumed"));

  // Stopped, neither checks again.
  stop_watch();
  stop_resume();
  const std::size_t pinned = pins().size();
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  platform.clock.set_wall_ms(platform.clock.wall_ms() + 60'000);
  platform.scheduler.advance(30'000);
  EXPECT_EQ(pins().size(), pinned);
  EXPECT_THAT(events(), ElementsAre("system-resumed"));
}

TEST_F(WindowWorkers, StoppingTheSessionThreadEndsItsListening) {
  FakeSessionNotices source;
  source.keep_listening();
  const SetupWorkers workers = window_workers(services, {&source, nullptr});
  ASSERT_TRUE(workers.end_session_window);
  std::thread thread([&] { workers.session_window(services); });
  source.wait_listening();
  workers.end_session_window();
  thread.join();
  EXPECT_TRUE(source.listened());
}

}  // namespace
}  // namespace corvane
