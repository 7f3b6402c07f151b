#include "lib/window_events.h"

#include <gtest/gtest.h>

#include "topmost/topmost_state.h"

namespace corvane {
namespace {

constexpr uint64_t kHandle = 0x3a00007;

class WindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MAIN_WINDOW_HANDLE.store(kHandle);
    ASSERT_TRUE(armed.arm("main").ok());
    ASSERT_TRUE(armed.arm("dashboard").ok());
  }
  void TearDown() override { reset_topmost_state_for_test(); }

  ArmedWebviews armed;
};

TEST_F(WindowEventsTest, DestroyingTheDashboardDisarmsItAndKeepsTheMainHandle) {
  handle_window_event(armed, "dashboard", WindowEvent::kDestroyed);
  EXPECT_FALSE(armed.is_armed("dashboard"));
  EXPECT_TRUE(armed.is_armed("main"));
  EXPECT_EQ(MAIN_WINDOW_HANDLE.load(), kHandle);
}

TEST_F(WindowEventsTest, DestroyingMainDisarmsItAndClearsTheHandle) {
  handle_window_event(armed, "main", WindowEvent::kDestroyed);
  EXPECT_FALSE(armed.is_armed("main"));
  EXPECT_TRUE(armed.is_armed("dashboard"));
  EXPECT_EQ(MAIN_WINDOW_HANDLE.load(), 0u);
}

TEST_F(WindowEventsTest, OnlyTheExactLabelMainClearsTheHandle) {
  for (const char* label : {"Main", "main2", "mai", "main ", ""}) {
    SCOPED_TRACE(label);
    handle_window_event(armed, label, WindowEvent::kDestroyed);
    EXPECT_EQ(MAIN_WINDOW_HANDLE.load(), kHandle);
    EXPECT_TRUE(armed.is_armed("main"));
  }
}

TEST_F(WindowEventsTest, ANeverArmedLabelChangesNothing) {
  handle_window_event(armed, "settings", WindowEvent::kDestroyed);
  EXPECT_TRUE(armed.is_armed("main"));
  EXPECT_TRUE(armed.is_armed("dashboard"));
  EXPECT_FALSE(armed.is_armed("settings"));
}

TEST_F(WindowEventsTest, EventsOtherThanDestructionChangeNothing) {
  for (WindowEvent event : {WindowEvent::kCloseRequested, WindowEvent::kMoved,
                            WindowEvent::kResized, WindowEvent::kFocusChanged,
                            WindowEvent::kOther}) {
    SCOPED_TRACE(static_cast<int>(event));
    handle_window_event(armed, "main", event);
    handle_window_event(armed, "dashboard", event);
    EXPECT_TRUE(armed.is_armed("main"));
    EXPECT_TRUE(armed.is_armed("dashboard"));
    EXPECT_EQ(MAIN_WINDOW_HANDLE.load(), kHandle);
  }
}

TEST_F(WindowEventsTest, APoisonedSetStillClearsTheMainHandle) {
  armed.poison_for_test();
  handle_window_event(armed, "main", WindowEvent::kDestroyed);
  EXPECT_EQ(MAIN_WINDOW_HANDLE.load(), 0u);
}

}  // namespace
}  // namespace corvane
