#include "platform/linux/net/work_queue.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace corvane {
namespace {

using Calls = std::vector<std::pair<int, bool>>;

TEST(WorkQueue, RunsTasksInPostingOrder) {
  auto queue = WorkQueue::start("test");
  ASSERT_TRUE(queue.ok());
  Calls calls;
  std::promise<void> last;
  for (int i = 0; i < 3; ++i) (*queue)->post([&calls, i](bool run) { calls.emplace_back(i, run); });
  (*queue)->post([&last](bool) { last.set_value(); });
  ASSERT_EQ(last.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(calls, (Calls{{0, true}, {1, true}, {2, true}}));
}

TEST(WorkQueue, StoppingAnswersTheTasksItNeverRan) {
  auto queue = WorkQueue::start("test");
  ASSERT_TRUE(queue.ok());
  WorkQueue* raw = queue->get();
  Calls calls;  // written by one thread at a time
  std::promise<void> entered;
  raw->post([&](bool run) {
    calls.emplace_back(0, run);
    entered.set_value();
    // A long task ends early once the queue is stopping.
    while (!raw->stopping()) std::this_thread::yield();
  });
  raw->post([&calls](bool run) { calls.emplace_back(1, run); });
  raw->post([&calls](bool run) { calls.emplace_back(2, run); });
  entered.get_future().wait();
  queue->reset();
  EXPECT_EQ(calls, (Calls{{0, true}, {1, false}, {2, false}}));
}

}  // namespace
}  // namespace corvane
