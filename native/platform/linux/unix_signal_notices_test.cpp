#include "platform/linux/unix_signal_notices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace corvane {
namespace {

using ::testing::ElementsAre;

// Runs the context until `told` has `n` notices, at most a few seconds.
void run_until(GMainContext* context, const std::vector<EndReason>& told, std::size_t n) {
  const gint64 end = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
  while (told.size() < n && g_get_monotonic_time() < end) g_main_context_iteration(context, FALSE);
}

TEST(UnixSignalNotices, TermAndIntReachTheContextAsEndNoticesInsteadOfEndingTheProcess) {
  GMainContext* context = g_main_context_new();
  std::vector<EndReason> told;
  {
    UnixSignalNotices notices(context);
    ASSERT_TRUE(notices.start([&](EndReason r) { told.push_back(r); }).ok());
    std::raise(SIGTERM);
    run_until(context, told, 1);
    std::raise(SIGINT);
    run_until(context, told, 2);
    EXPECT_THAT(told, ElementsAre(EndReason::kTerminate, EndReason::kInterrupt));

  }
  g_main_context_unref(context);
}

}  // namespace
}  // namespace corvane
