#include "lib/window_bodies.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "lib/core_services.h"
#include "lib/dispatcher.h"
#include "topmost/topmost_test_support.h"

namespace corvane {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// The five commands through the dispatcher, on the fake desktop.
class WindowCommands : public WindowServicesTest {
 protected:
  WindowCommands() {
    services.windows = &platform.windows;
    services.monitors = &platform.monitors;
    services.web_views = &platform.web_views;
  }

  std::string answer(const std::string& name, json args = json::object()) {
    std::vector<std::string> answers;
    EXPECT_TRUE(dispatcher.invoke(
        CommandCall{name, std::move(args), "main", [&](Result<std::string> reply) {
                      answers.push_back(reply ? "ok: " + *reply : "error: " + reply.error());
                    }}));
    platform.scheduler.run_until_idle();
    EXPECT_EQ(answers.size(), 1u) << name;
    return answers.empty() ? "" : answers.back();
  }

  CoreServices services{platform.clock, platform.scheduler, platform.shell, platform.files};
  Dispatcher dispatcher{services};
};

TEST_F(WindowCommands, AssertTopmostPinsTheBarOnceTheWishIsTaken) {
  desktop_with_bar();
  const json wish = {{"epoch", 9}, {"seq", 1}, {"desired", true}};
  EXPECT_EQ(answer("assert_topmost", wish), "ok: null");
  EXPECT_EQ(answer("assert_topmost", wish), "ok: null");  // repeated: ignored
  EXPECT_THAT(pins(), ElementsAre(kBar));
}

TEST_F(WindowCommands, WebViewCommandsNameTheMissingLabel) {
  EXPECT_EQ(answer("arm_webview_crash_recovery", {{"label", "dashboard"}}),
            "error: webview 'dashboard' not found");
  EXPECT_EQ(answer("enable_webview_credential_autofill", {{"label", "dashboard"}}),
            "error: webview 'dashboard' not found");
  FakeWebView& main = platform.web_views.add("main");
  EXPECT_EQ(answer("arm_webview_crash_recovery", {{"label", "main"}}), "ok: null");
  EXPECT_EQ(main.failure_handlers(), 1u);
  EXPECT_EQ(answer("enable_webview_credential_autofill", {{"label", "main"}}), "ok: null");

  // A platform without web views finds no window at all.
  services.web_views = nullptr;
  EXPECT_EQ(answer("arm_webview_crash_recovery", {{"label", "other"}}),
            "error: webview 'other' not found");
}

TEST_F(WindowCommands, GeometryAnswersAreTrueFalseNullOrTheMonitor) {
  EXPECT_EQ(answer("should_timer_be_hidden"), "ok: null");
  EXPECT_EQ(answer("get_foreground_monitor_rect"), "ok: null");

  FakeWindow dashboard = window_at(kDashboard, WindowRect{0, 0, 1920, 1080}, own_pid());
  desktop_with_bar({dashboard});
  platform.shell.set_native_window_handle("dashboard", kDashboard);
  platform.windows.set_foreground_window(kDashboard);
  EXPECT_EQ(answer("should_timer_be_hidden"), "ok: true");
  platform.windows.update(kDashboard, [](WindowState& s) { s.minimised = true; });
  EXPECT_EQ(answer("should_timer_be_hidden"), "ok: false");

  platform.monitors.set_monitors({{-1280, 0, 1280, 1024}, {0, 0, 1920, 1080}});
  platform.windows.update(kDashboard, [](WindowState& s) {
    s.rect = WindowRect{-1000, 10, -10, 900};
  });
  EXPECT_EQ(answer("get_foreground_monitor_rect"),
            R"(ok: {"x":-1280,"y":0,"width":1280,"height":1024})");
}

}  // namespace
}  // namespace corvane
