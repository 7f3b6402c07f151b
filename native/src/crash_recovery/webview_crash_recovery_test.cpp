#include "crash_recovery/webview_crash_recovery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/log.h"
#include "platform/fake/fake_platform.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CrashRecovery : public ::testing::Test {
 protected:
  CrashRecovery() {
    previous_ = set_log_sink([this](std::string_view line) { logs.emplace_back(line); });
  }
  ~CrashRecovery() override { set_log_sink(std::move(previous_)); }

  // Arms `label` and lets the UI thread install the handler.
  Status arm(const std::string& label) {
    Status st = arm_webview_crash_recovery(platform.web_views, armed, platform.clock, label);
    platform.scheduler.run_until_idle();
    return st;
  }

  FakePlatform platform;
  ArmedWebviews armed;
  std::vector<std::string> logs;

 private:
  LogSink previous_;
};

std::string failure_line(const std::string& label, const std::string& kind) {
  return "[crash-recovery] WebView2 process failed on '" + label + "' (kind=" + kind +
         ") \u2014 reloading";
}

TEST_F(CrashRecovery, ArmingTwiceInstallsOneHandler) {
  FakeWebView& main = platform.web_views.add("main");
  ASSERT_TRUE(arm("main").ok());
  ASSERT_TRUE(arm("main").ok());
  EXPECT_EQ(main.failure_handlers(), 1u);
  main.fail(1);
  EXPECT_THAT(logs, ElementsAre(failure_line("main", "Some(1)")));
  EXPECT_EQ(main.reloads(), 1);
}

TEST_F(CrashRecovery, AWindowThatDoesNotExistYetIsLeftUnarmed) {
  Status st = arm("dashboard");
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), "webview 'dashboard' not found");
  EXPECT_FALSE(armed.is_armed("dashboard"));

  FakeWebView& first = platform.web_views.add("dashboard");
  ASSERT_TRUE(arm("dashboard").ok());
  EXPECT_EQ(first.failure_handlers(), 1u);

  // Closed and opened again: the destroyed window's label is disarmed, and the
  // new web view gets a handler of its own.
  armed.disarm("dashboard");
  FakeWebView& second = platform.web_views.add("dashboard");
  ASSERT_TRUE(arm("dashboard").ok());
  EXPECT_EQ(second.failure_handlers(), 1u);
}

TEST_F(CrashRecovery, AFailedHandOverDisarmsSoALaterArmingInstalls) {
  FakeWebView& main = platform.web_views.add("main");
  platform.web_views.set_hand_over_error("the UI thread is gone");
  Status st = arm("main");
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), "the UI thread is gone");
  EXPECT_FALSE(armed.is_armed("main"));

  platform.web_views.set_hand_over_error(std::nullopt);
  ASSERT_TRUE(arm("main").ok());
  EXPECT_EQ(main.failure_handlers(), 1u);
}

TEST_F(CrashRecovery, APoisonedSetRefusesArming) {
  platform.web_views.add("main");
  armed.poison_for_test();
  Status st = arm("main");
  ASSERT_FALSE(st.ok());
  EXPECT_EQ(st.error(), "poisoned lock: another task failed inside");
}

TEST_F(CrashRecovery, InstallationFailuresAreOnlyLogged) {
  FakeWebView& main = platform.web_views.add("main");
  main.add_handler_error = "E_FAIL";
  ASSERT_TRUE(arm("main").ok());
  EXPECT_THAT(logs, ElementsAre("[crash-recovery] add_ProcessFailed failed for 'main': E_FAIL"));

  logs.clear();
  install_crash_recovery(make_error("no web view"), platform.clock, "dashboard");
  EXPECT_THAT(
      logs,
      ElementsAre("[crash-recovery] CoreWebView2() unavailable for 'dashboard': no web view"));
}

TEST_F(CrashRecovery, ReloadsOnEveryFailureButAGoneEngine) {
  struct Case {
    const char* name;
    std::optional<int32_t> kind;
    bool with_sender;
    std::optional<std::string> reload_error;
    std::vector<std::string> lines;
    int reloads;
  };
  const Case cases[] = {
      {"renderer exited", 1, true, std::nullopt, {failure_line("main", "Some(1)")}, 1},
      {"renderer unresponsive", 2, true, std::nullopt, {failure_line("main", "Some(2)")}, 1},
      {"kind unreadable", std::nullopt, true, std::nullopt, {failure_line("main", "None")}, 1},
      {"browser process exited", 0, true, std::nullopt, {failure_line("main", "Some(0)")}, 0},
      {"no sender", 1, false, std::nullopt, {failure_line("main", "Some(1)")}, 0},
      {"reload fails",
       1,
       true,
       "E_ABORT",
       {failure_line("main", "Some(1)"), "[crash-recovery] Reload() failed on 'main': E_ABORT"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    armed.disarm("main");
    FakeWebView& main = platform.web_views.add("main");
    ASSERT_TRUE(arm("main").ok());
    main.reload_error = c.reload_error;
    logs.clear();
    main.fail(c.kind, c.with_sender);
    EXPECT_EQ(logs, c.lines);
    EXPECT_EQ(main.reloads(), c.reloads);
  }
}

TEST_F(CrashRecovery, StopsAfterThreeReloadsIn60SecondsUntilAPageLoads) {
  FakeWebView& main = platform.web_views.add("main");
  ASSERT_TRUE(arm("main").ok());
  const std::string stop_line =
      "[crash-recovery] 'main' reloaded 3 times within 60s \u2014 recovery stopped until a page "
      "loads";
  struct Step {
    int64_t at_ms;
    bool page_loads;  // instead of failing
    int reloads_after;
    bool stop_line;
  };
  const Step steps[] = {
      {0, false, 1, false},
      {20'000, false, 2, false},
      // Loads between the failures do not reset the count.
      {25'000, true, 2, false},
      {40'000, false, 3, false},
      {50'000, false, 3, true},
      {55'000, false, 3, false},
      {57'000, true, 3, false},
      {58'000, false, 4, false},
      // 60 s after a reload it no longer counts.
      {118'000, false, 5, false},
      {119'000, false, 6, false},
      {119'500, false, 7, false},
      {119'800, false, 7, true},
  };
  int64_t now = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at_ms);
    platform.clock.advance(s.at_ms - now);
    now = s.at_ms;
    logs.clear();
    if (s.page_loads) {
      main.finish_load();
      EXPECT_THAT(logs, IsEmpty());
    } else {
      main.fail(1);
      if (s.stop_line) {
        EXPECT_THAT(logs, ElementsAre(failure_line("main", "Some(1)"), stop_line));
      } else {
        EXPECT_THAT(logs, ElementsAre(failure_line("main", "Some(1)")));
      }
    }
    EXPECT_EQ(main.reloads(), s.reloads_after);
  }
}

}  // namespace
}  // namespace corvane
