#include "lib/window_events.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

constexpr uint64_t kHandle = 0x3a00007;

class WindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    topmost.main_window_handle.store(kHandle);
    ASSERT_TRUE(armed.arm("main").ok());
    ASSERT_TRUE(armed.arm("dashboard").ok());
  }
  ArmedWebviews armed;
  TopmostState topmost;
};

TEST_F(WindowEventsTest, DestroyingTheDashboardDisarmsItAndKeepsTheMainHandle) {
  handle_window_event(armed, topmost, "dashboard", WindowEvent::kDestroyed);
  EXPECT_FALSE(armed.is_armed("dashboard"));
  EXPECT_TRUE(armed.is_armed("main"));
  EXPECT_EQ(topmost.main_window_handle.load(), kHandle);
}

TEST_F(WindowEventsTest, DestroyingMainDisarmsItAndClearsTheHandle) {
  handle_window_event(armed, topmost, "main", WindowEvent::kDestroyed);
  EXPECT_FALSE(armed.is_armed("main"));
  EXPECT_TRUE(armed.is_armed("dashboard"));
  EXPECT_EQ(topmost.main_window_handle.load(), 0u);
}

TEST_F(WindowEventsTest, OnlyTheExactLabelMainClearsTheHandle) {
  for (const char* label : {"Main", "main2", "mai", "main ", ""}) {
    SCOPED_TRACE(label);
    handle_window_event(armed, topmost, label, WindowEvent::kDestroyed);
    EXPECT_EQ(topmost.main_window_handle.load(), kHandle);
    EXPECT_TRUE(armed.is_armed("main"));
  }
}

TEST_F(WindowEventsTest, ANeverArmedLabelChangesNothing) {
  handle_window_event(armed, topmost, "settings", WindowEvent::kDestroyed);
  EXPECT_TRUE(armed.is_armed("main"));
  EXPECT_TRUE(armed.is_armed("dashboard"));
  EXPECT_FALSE(armed.is_armed("settings"));
}

TEST_F(WindowEventsTest, EventsOtherThanDestructionChangeNothing) {
  for (WindowEvent event : {WindowEvent::kCloseRequested, WindowEvent::kMoved,
                            WindowEvent::kResized, WindowEvent::kFocusChanged,
                            WindowEvent::kOther}) {
    SCOPED_TRACE(static_cast<int>(event));
    handle_window_event(armed, topmost, "main", event);
    handle_window_event(armed, topmost, "dashboard", event);
    EXPECT_TRUE(armed.is_armed("main"));
    EXPECT_TRUE(armed.is_armed("dashboard"));
    EXPECT_EQ(topmost.main_window_handle.load(), kHandle);
  }
}

TEST_F(WindowEventsTest, APoisonedSetStillClearsTheMainHandle) {
  armed.poison_for_test();
  handle_window_event(armed, topmost, "main", WindowEvent::kDestroyed);
  EXPECT_EQ(topmost.main_window_handle.load(), 0u);
}

}  // namespace
}  // namespace corvane
