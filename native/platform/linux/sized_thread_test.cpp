#include "platform/linux/sized_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <limits>
#include <stdexcept>
#include <thread>

namespace corvane {
namespace {

TEST(SizedThread, RunsTheWorkOnAnotherThreadWithTheAskedStack) {
  const auto caller = std::this_thread::get_id();
  std::thread::id worker;
  size_t stack = 0;
  char name[16] = {};
  auto outcome = run_on_sized_thread(kContextThreadStackBytes, "gen-context", [&]() -> Status {
    worker = std::this_thread::get_id();
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    pthread_getname_np(pthread_self(), name, sizeof name);
    return {};
  });
  ASSERT_TRUE(outcome.ok()) << outcome.error();
  EXPECT_TRUE(outcome.value().ok());
  EXPECT_NE(worker, caller);
  EXPECT_EQ(kContextThreadStackBytes, 8u * 1024 * 1024);
  EXPECT_GE(stack, kContextThreadStackBytes);
  EXPECT_STREQ(name, "gen-context");
}

TEST(SizedThread, TheWorksFailureComesBackAsTheInnerResult) {
  auto failed = run_on_sized_thread(kContextThreadStackBytes, "t", []() -> Status { return make_error("bad config"); });
  ASSERT_TRUE(failed.ok());
  EXPECT_EQ(failed.value().error(), "bad config");

  auto threw = run_on_sized_thread(kContextThreadStackBytes, "t", []() -> Status {
    throw std::runtime_error("out of range");
  });
  ASSERT_TRUE(threw.ok());
  EXPECT_EQ(threw.value().error(), "out of range");
}

TEST(SizedThread, AThreadThatCannotBeCreatedIsTheOuterError) {
  bool ran = false;
  auto outcome = run_on_sized_thread(std::numeric_limits<size_t>::max() / 2, "t", [&]() -> Status {
    ran = true;
    return {};
  });
  ASSERT_FALSE(outcome.ok());
  EXPECT_NE(outcome.error().find("os error"), std::string::npos) << outcome.error();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace corvane
