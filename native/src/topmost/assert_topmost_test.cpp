#include "topmost/assert_topmost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "topmost/topmost_test_support.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using F = TopmostFollowUp;

TEST(TopmostGate, TakesANewEpochOrAGreaterSequenceNumber) {
  struct Call {
    uint32_t epoch;
    uint64_t seq;
    bool desired;
    F follow_up;
    bool wish_after;
  };
  const Call calls[] = {
      {0, 0, true, F::kNothing, false},     // the stored values start at 0
      {0, 1, true, F::kPin, true},          // the first real call pins
      {0, 1, true, F::kNothing, true},      // repeated
      {0, 2, true, F::kRepinIfLost, true},  // the wish stands
      {0, 1, false, F::kNothing, true},     // stale: the wish is unchanged
      {7, 0, true, F::kPin, true},          // a new page load, lower number
      {7, 3, false, F::kNothing, false},    // withdrawn
      {7, 4, true, F::kPin, true},          // wished again after a withdrawal
      {7, 4, false, F::kNothing, true},    {0xFFFFFFFF, 0xFFFFFFFFFFFFFFFF, true, F::kPin, true},
  };
  TopmostState state;
  for (const Call& c : calls) {
    SCOPED_TRACE(::testing::Message() << c.epoch << "/" << c.seq << "/" << c.desired);
    EXPECT_EQ(state.accept_wish(c.epoch, c.seq, c.desired), c.follow_up);
    EXPECT_EQ(state.desired.load(), c.wish_after);
  }
}

class AssertTopmost : public WindowServicesTest {};

TEST_F(AssertTopmost, PinsOnTheUiThreadAndRepinsOnlyWhenThePlaceWasLost) {
  desktop_with_bar();
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });

  assert_topmost(p, 1, 1, true);
  EXPECT_THAT(pins(), IsEmpty());  // handed over, not done inside the call
  platform.scheduler.run_until_idle();
  EXPECT_THAT(pins(), ElementsAre(kBar));
  EXPECT_THAT(logs, IsEmpty());

  // Same epoch, wish on: nothing while the bar keeps its place.
  assert_topmost(p, 1, 2, true);
  platform.scheduler.run_until_idle();
  EXPECT_THAT(pins(), ElementsAre(kBar));

  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  assert_topmost(p, 1, 3, true);
  platform.scheduler.run_until_idle();
  EXPECT_THAT(pins(), ElementsAre(kBar, kBar));
  EXPECT_THAT(logs, ElementsAre("[TOPMOST] WS_EX_TOPMOST lost while desired \u2014 re-pinning"));
}

TEST_F(AssertTopmost, AWithdrawnWishLeavesTheBarAndStopsPendingPins) {
  desktop_with_bar();
  assert_topmost(p, 1, 1, true);
  // Withdrawn before the UI thread got to the pin.
  assert_topmost(p, 1, 2, false);
  platform.scheduler.run_until_idle();
  EXPECT_THAT(pins(), IsEmpty());
  EXPECT_TRUE(platform.windows.window_state(kBar).above);
}

TEST_F(AssertTopmost, WithoutTheTimerWindowNothingIsPinned) {
  assert_topmost(p, 1, 1, true);
  platform.scheduler.run_until_idle();
  EXPECT_THAT(pins(), IsEmpty());
  EXPECT_TRUE(topmost.desired.load());
}

}  // namespace
}  // namespace corvane
