#include "platform/fake/fake_scheduler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Each task notes its name and the virtual time it ran at.
class FakeSchedulerTest : public ::testing::Test {
 protected:
  Task note(std::string name) {
    return [this, name] { ran.push_back(name + "@" + std::to_string(clock.monotonic_ms())); };
  }

  FakeClock clock;
  FakeScheduler scheduler{clock};
  std::vector<std::string> ran;
};

TEST_F(FakeSchedulerTest, NothingRunsUntilDriven) {
  scheduler.post(note("a"));
  scheduler.post_ui(note("ui"));
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(scheduler.pending(), 2u);
}

TEST_F(FakeSchedulerTest, RunUntilIdleRunsWhatIsDueNowInPostingOrder) {
  scheduler.post(note("a"));
  scheduler.post_after(1, note("later"));
  scheduler.post_ui(note("ui"));
  scheduler.post_after(0, note("b"));
  // A task that posts for now: it runs in the same call.
  scheduler.post([this] { scheduler.post(note("posted")); });

  scheduler.run_until_idle();
  EXPECT_EQ(ran, (std::vector<std::string>{"a@0", "ui@0", "b@0", "posted@0"}));
  EXPECT_EQ(scheduler.pending(), 1u);
  EXPECT_EQ(clock.monotonic_ms(), 0);
}

TEST_F(FakeSchedulerTest, AdvanceRunsTimersInTimeOrderAtTheirDueTime) {
  const int64_t wall0 = clock.wall_ms();
  scheduler.post_after(300, note("c"));
  scheduler.post_after(100, note("a"));
  scheduler.post_after(200, note("b1"));
  scheduler.post_after(200, note("b2"));
  scheduler.post_after(1001, note("beyond"));

  scheduler.advance(1000);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@100", "b1@200", "b2@200", "c@300"}));
  EXPECT_EQ(clock.monotonic_ms(), 1000);
  EXPECT_EQ(clock.wall_ms(), wall0 + 1000);
  EXPECT_EQ(scheduler.pending(), 1u);

  scheduler.advance(1);
  EXPECT_EQ(ran.back(), "beyond@1001");
}

TEST_F(FakeSchedulerTest, AdvanceRunsTimersThatTimersPost) {
  // A loop that polls every 5 s, as the monitor does.
  std::function<void()> poll = [&] {
    ran.push_back("poll@" + std::to_string(clock.monotonic_ms()));
    scheduler.post_after(5000, poll);
  };
  scheduler.post(poll);
  scheduler.post_after(7000, note("other"));

  scheduler.advance(15000);
  EXPECT_EQ(ran, (std::vector<std::string>{"poll@0", "poll@5000", "other@7000", "poll@10000",
                                           "poll@15000"}));
  EXPECT_EQ(clock.monotonic_ms(), 15000);
}

TEST_F(FakeSchedulerTest, WallClockStepDoesNotMoveTimers) {
  scheduler.post_after(100, note("t"));
  clock.set_wall_ms(0);
  scheduler.run_until_idle();
  EXPECT_TRUE(ran.empty());
  scheduler.advance(100);
  EXPECT_EQ(ran, (std::vector<std::string>{"t@100"}));
  EXPECT_EQ(clock.wall_ms(), 100);
}

TEST_F(FakeSchedulerTest, ClosingDropsTheWaitingWorkerTasksAndRefusesNewOnesButRunsUiTasks) {
  scheduler.post(note("queued"));
  scheduler.post_after(50, note("timer"));
  scheduler.post_ui(note("ui"));
  scheduler.close();
  scheduler.post(note("late"));
  scheduler.post_after(10, note("late timer"));
  scheduler.post_ui(note("late ui"));
  scheduler.advance(100);
  EXPECT_EQ(ran, (std::vector<std::string>{"ui@0", "late ui@0"}));
  EXPECT_TRUE(scheduler.closed());
  EXPECT_EQ(scheduler.refused(), 2u);
}

}  // namespace
}  // namespace corvane
