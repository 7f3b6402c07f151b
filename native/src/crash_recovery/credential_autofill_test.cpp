#include "crash_recovery/credential_autofill.h"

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

TEST(CredentialAutofill, AnswersBeforeTheWorkAndOnlyLogsWhatFails) {
  std::vector<std::string> logs;
  LogSink previous = set_log_sink([&](std::string_view line) { logs.emplace_back(line); });
  FakePlatform platform;

  Status unknown = enable_webview_credential_autofill(platform.web_views, "dashboard");
  ASSERT_FALSE(unknown.ok());
  EXPECT_EQ(unknown.error(), "webview 'dashboard' not found");

  // A web view without the switches: success, and one line.
  platform.web_views.add("main");
  ASSERT_TRUE(enable_webview_credential_autofill(platform.web_views, "main").ok());
  EXPECT_THAT(logs, IsEmpty());
  platform.scheduler.run_until_idle();
  EXPECT_THAT(logs, ElementsAre("[autofill] ICoreWebView2Settings4 unavailable for 'main': "
                                "not supported"));

  // With the switches, the second is set even when the first fails.
  logs.clear();
  FakeWebView& dashboard = platform.web_views.add("dashboard");
  dashboard.credentials.emplace();
  dashboard.credentials->general_autofill_error = "E_ACCESSDENIED";
  ASSERT_TRUE(enable_webview_credential_autofill(platform.web_views, "dashboard").ok());
  platform.scheduler.run_until_idle();
  EXPECT_THAT(logs, ElementsAre("[autofill] SetIsGeneralAutofillEnabled failed for 'dashboard': "
                                "E_ACCESSDENIED"));
  EXPECT_FALSE(dashboard.credentials->general_autofill);
  EXPECT_TRUE(dashboard.credentials->password_autosave);

  platform.web_views.set_hand_over_error("hand-over refused");
  Status refused = enable_webview_credential_autofill(platform.web_views, "main");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "hand-over refused");
  set_log_sink(std::move(previous));
}

}  // namespace
}  // namespace corvane
