#include "platform/system/thread_pool_scheduler.h"

#include <atomic>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ThreadPoolScheduler, RunsPostedTasksAndDueTimersOnWorkers) {
  ThreadPoolScheduler scheduler(2);
  std::latch done(3);
  std::atomic<int> ran{0};
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<bool> ran_on_caller{false};
  auto task = [&] {
    if (std::this_thread::get_id() == caller) ran_on_caller = true;
    ++ran;
    done.count_down();
  };
  scheduler.post(task);
  scheduler.post_after(0, task);
  scheduler.post_after(-5, task);  // a negative delay is due at once
  done.wait();
  EXPECT_EQ(ran.load(), 3);
  EXPECT_FALSE(ran_on_caller.load());
}

// The timer thread is woken only for a timer due before the one it waits
// for: one due sooner still runs at once, and later ones run in due order.
TEST(ThreadPoolScheduler, TimersRunInDueOrderWhicheverWasPostedFirst) {
  ThreadPoolScheduler scheduler(1);
  std::mutex mu;
  std::vector<int> order;
  std::latch first(1);
  std::latch rest(2);
  auto note = [&](int n, std::latch& done) {
    return [&, n] {
      std::lock_guard<std::mutex> guard(mu);
      order.push_back(n);
      done.count_down();
    };
  };
  scheduler.post_after(3'600'000, note(0, first));
  scheduler.post_after(0, note(1, first));
  first.wait();
  scheduler.post_after(100, note(2, rest));
  scheduler.post_after(200, note(3, rest));
  rest.wait();
  std::lock_guard<std::mutex> guard(mu);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(ThreadPoolScheduler, DestructionDropsTimersNotYetDue) {
  std::atomic<bool> ran{false};
  {
    ThreadPoolScheduler scheduler(1);
    scheduler.post_after(3'600'000, [&] { ran = true; });
  }
  EXPECT_FALSE(ran.load());
}

TEST(ThreadPoolScheduler, CloseLetsTheRunningTaskFinishAndDropsEverythingElse) {
  ThreadPoolScheduler scheduler(1);
  std::latch started(1);
  std::latch release(1);
  std::atomic<bool> finished{false};
  std::atomic<int> dropped_ran{0};
  scheduler.post([&] {
    started.count_down();
    release.wait();
    finished = true;
  });
  started.wait();
  scheduler.post([&] { ++dropped_ran; });           // queued behind the running one
  scheduler.post_after(0, [&] { ++dropped_ran; });  // a timer due at once
  scheduler.close();
  scheduler.post([&] { ++dropped_ran; });
  scheduler.post_after(0, [&] { ++dropped_ran; });
  std::vector<Task> ui_queue;
  scheduler.set_ui_poster([&](Task t) { ui_queue.push_back(std::move(t)); });
  scheduler.post_ui([] {});
  release.count_down();
  // A task posted now would run on the one worker once it is free again.
  while (!finished.load()) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(dropped_ran.load(), 0);
  EXPECT_EQ(ui_queue.size(), 1u);
}

TEST(ThreadPoolScheduler, UiTasksWaitForThePosterAndKeepTheirOrder) {
  ThreadPoolScheduler scheduler(1);
  std::vector<int> order;
  std::vector<Task> ui_queue;  // stands in for the UI thread's queue
  scheduler.post_ui([&] { order.push_back(1); });
  scheduler.post_ui([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());

  scheduler.set_ui_poster([&](Task t) { ui_queue.push_back(std::move(t)); });
  scheduler.post_ui([&] { order.push_back(3); });
  ASSERT_EQ(ui_queue.size(), 3u);
  for (Task& t : ui_queue) t();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace corvane
