#include "crash_recovery/armed_webviews.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ArmedWebviews, ArmTwiceKeepsOneEntryAndDisarmForgetsIt) {
  ArmedWebviews armed;
  auto first = armed.arm("dashboard");
  ASSERT_TRUE(first.ok());
  EXPECT_TRUE(*first);
  auto second = armed.arm("dashboard");
  ASSERT_TRUE(second.ok());
  EXPECT_FALSE(*second);

  EXPECT_FALSE(armed.is_armed("Dashboard"));
  armed.disarm("dashboard");
  EXPECT_FALSE(armed.is_armed("dashboard"));
  // Armed afresh after the window is gone.
  EXPECT_TRUE(*armed.arm("dashboard"));
}

TEST(ArmedWebviews, PoisonedSetRefusesArmingAndIgnoresDisarming) {
  ArmedWebviews armed;
  ASSERT_TRUE(armed.arm("main").ok());
  armed.poison_for_test();

  auto got = armed.arm("dashboard");
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error(), "poisoned lock: another task failed inside");

  armed.disarm("main");
  EXPECT_TRUE(armed.is_armed("main"));
  EXPECT_FALSE(armed.is_armed("dashboard"));
}

}  // namespace
}  // namespace corvane
