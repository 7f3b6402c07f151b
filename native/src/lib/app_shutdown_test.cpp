#include "lib/app_shutdown.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/log.h"
#include "lib/app_setup.h"
#include "lib/core_services.h"
#include "lib/window_workers.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_session_notices.h"
#include "platform/fake/slow_address_reader.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint64_t kBrowser = 0x4400001;

// The program as the desktop starts it, on the fakes: every worker of the
// setup hook running, the session thread listening and an address read in
// flight on the reader's own thread.
class AppShutdownTest : public ::testing::Test {
 protected:
  AppShutdownTest() {
    previous_sink_ = set_log_sink([this](std::string_view line) {
      std::lock_guard<std::mutex> guard(logs_mu_);
      logs_.emplace_back(line);
    });
    platform = std::make_unique<FakePlatform>();
    services.reset(new CoreServices{platform->clock, platform->scheduler, platform->shell,
                                    platform->files});
    services->windows = &platform->windows;
    services->monitors = &platform->monitors;
    services->foreground = &platform->foreground;
    platform->foreground.set_foreground_window(
        ForegroundWindowInfo{"Board - Chromium", "/usr/bin/chromium", 77, kBrowser});
    services->url_capture.set_active(true);
    notices.keep_listening();
    app_setup(*services, window_workers(*services, {&notices, &reader}));
    notices.wait_listening();
    // The capture opens its reader, then reads once its first second is over.
    platform->scheduler.advance(1000);
    reader.wait_for_read();
    shutdown = std::make_unique<AppShutdown>(*services, [this] {
      std::lock_guard<std::mutex> guard(logs_mu_);
      logs_.emplace_back("quit");
    });
  }
  ~AppShutdownTest() override {
    // Whatever a test left running ends before the fakes go.
    if (services) services->workers.stop_all();
    set_log_sink(std::move(previous_sink_));
  }

  std::vector<std::string> shutdown_lines() {
    std::lock_guard<std::mutex> guard(logs_mu_);
    std::vector<std::string> out;
    for (const std::string& line : logs_) {
      if (line.starts_with("[shutdown]") || line == "quit") out.push_back(line);
    }
    return out;
  }

  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const EmittedEvent& e : platform->shell.emitted()) out.push_back(e.name);
    return out;
  }

  FakeSessionNotices notices;
  SlowAddressReader reader;
  std::unique_ptr<FakePlatform> platform;
  std::unique_ptr<CoreServices> services;
  std::unique_ptr<AppShutdown> shutdown;

 private:
  std::mutex logs_mu_;
  std::vector<std::string> logs_;
  LogSink previous_sink_;
};

TEST_F(AppShutdownTest, AfterTheFinalFlushTheWorkersStopInTheReverseOfTheirStartAndTheReadInFlightIsDropped) {
  EXPECT_THAT(services->workers.names(),
              ElementsAre("resume watcher", "session notices", "timer-bar watch", "address capture"));

  shutdown->request(EndReason::kTerminate);
  platform->scheduler.run_until_idle();
  EXPECT_THAT(events(), ElementsAre("final-flush-requested"));
  EXPECT_EQ(platform->shell.emitted().back().target, "main");
  EXPECT_FALSE(shutdown->finished());

  // The page answers within the wait.
  platform->scheduler.advance(500);
  ASSERT_TRUE(platform->shell.answer_final_flush());
  EXPECT_TRUE(shutdown->finished());
  EXPECT_THAT(shutdown_lines(),
              ElementsAre("[shutdown] SIGTERM: asking the timer window for its final flush",
                          "[shutdown] final flush done", "[shutdown] address capture stopped",
                          "[shutdown] timer-bar watch stopped", "[shutdown] session notices stopped",
                          "[shutdown] resume watcher stopped", "quit"));
  EXPECT_TRUE(notices.listened());
  EXPECT_TRUE(platform->scheduler.closed());
  EXPECT_THAT(services->workers.names(), IsEmpty());

  // The read that was in flight never answers, now or later, and nothing is
  // handed to the scheduler after it closed; the waiting checks went with it.
  reader.finish("https://example.com/projects");
  EXPECT_EQ(reader.answered(), 0u);
  platform->scheduler.advance(60'000);
  EXPECT_EQ(platform->scheduler.refused(), 0u);
  EXPECT_EQ(platform->scheduler.pending(), 0u);
  EXPECT_THAT(events(), ElementsAre("final-flush-requested"));
}

TEST_F(AppShutdownTest, WithoutAnAnswerTheEndComesAfterTwoSeconds) {
  shutdown->request(EndReason::kSessionEnd);
  platform->scheduler.advance(kFinalFlushWaitMs - 1);
  EXPECT_FALSE(shutdown->finished());
  platform->scheduler.advance(1);
  EXPECT_TRUE(shutdown->finished());
  EXPECT_THAT(shutdown_lines(),
              ElementsAre("[shutdown] session end: asking the timer window for its final flush",
                          "[shutdown] no final flush within 2 s; ending without it",
                          "[shutdown] address capture stopped", "[shutdown] timer-bar watch stopped",
                          "[shutdown] session notices stopped", "[shutdown] resume watcher stopped",
                          "quit"));
  // An answer that comes too late changes nothing.
  EXPECT_TRUE(platform->shell.answer_final_flush());
  EXPECT_EQ(shutdown_lines().size(), 7u);
}

TEST_F(AppShutdownTest, OnlyTheFirstRequestCounts) {
  shutdown->request(EndReason::kInterrupt);
  shutdown->request(EndReason::kSystemShutdown);
  platform->scheduler.run_until_idle();
  EXPECT_THAT(events(), ElementsAre("final-flush-requested"));
  ASSERT_TRUE(platform->shell.answer_final_flush());
  EXPECT_FALSE(platform->shell.answer_final_flush());
  const std::vector<std::string> lines = shutdown_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "[shutdown] SIGINT: asking the timer window for its final flush");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "quit"), 1);
}

// The scheduler goes right after the end, as it does in the program: the
// reader's thread is over by then, so the read given up cannot post to it.
TEST_F(AppShutdownTest, TheReadGivenUpCannotReachTheSchedulerOnceItIsGone) {
  shutdown->request(EndReason::kTerminate);
  platform->scheduler.run_until_idle();
  ASSERT_TRUE(platform->shell.answer_final_flush());
  shutdown.reset();
  services.reset();
  platform.reset();
  reader.finish("https://example.com/late");
  EXPECT_EQ(reader.answered(), 0u);
  EXPECT_EQ(reader.in_flight(), 0u);
}

// The loop can end with no orderly end: the last window closed by the user or
// by its page. The workers' threads still stop before the services that own
// them go; the loop is already over, so it is not told to end.
TEST_F(AppShutdownTest, TheLoopEndingWithNoEndRequestedStillStopsTheWorkers) {
  shutdown->loop_ended();
  EXPECT_TRUE(shutdown->finished());
  EXPECT_TRUE(platform->scheduler.closed());
  EXPECT_THAT(services->workers.names(), IsEmpty());
  EXPECT_TRUE(notices.listened());
  EXPECT_THAT(shutdown_lines(),
              ElementsAre("[shutdown] the windows are closed: ending without a final flush",
                          "[shutdown] address capture stopped", "[shutdown] timer-bar watch stopped",
                          "[shutdown] session notices stopped", "[shutdown] resume watcher stopped"));
  EXPECT_THAT(events(), IsEmpty());
}

// An end that was waiting for the page's flush when the last window went ends
// there; the answer or the wait, had the loop still run, changes nothing.
TEST_F(AppShutdownTest, TheLoopEndingWhileTheFlushIsAwaitedStopsTheWorkersWithoutIt) {
  shutdown->request(EndReason::kTerminate);
  platform->scheduler.run_until_idle();
  shutdown->loop_ended();
  EXPECT_TRUE(shutdown->finished());
  EXPECT_THAT(services->workers.names(), IsEmpty());
  EXPECT_TRUE(platform->shell.answer_final_flush());
  platform->scheduler.advance(kFinalFlushWaitMs);
  EXPECT_THAT(shutdown_lines(),
              ElementsAre("[shutdown] SIGTERM: asking the timer window for its final flush",
                          "[shutdown] the windows are closed: ending without a final flush",
                          "[shutdown] address capture stopped", "[shutdown] timer-bar watch stopped",
                          "[shutdown] session notices stopped", "[shutdown] resume watcher stopped"));
}

// Once the orderly end is over, the loop's end adds nothing.
TEST_F(AppShutdownTest, TheLoopEndingAfterTheOrderlyEndAddsNothing) {
  shutdown->request(EndReason::kTerminate);
  platform->scheduler.run_until_idle();
  ASSERT_TRUE(platform->shell.answer_final_flush());
  const size_t lines = shutdown_lines().size();
  shutdown->loop_ended();
  EXPECT_EQ(shutdown_lines().size(), lines);
}

}  // namespace
}  // namespace corvane
