#include "platform/linux/net/net_plugins.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(NetPlugins, FillsTheirSlotsOnly) {
  NetPlugins plugins;
  for (const char* name : {"http", "updater", "resources"}) {
    auto slot = plugins.slot_for(name);
    ASSERT_TRUE(slot.has_value()) << name;
    EXPECT_EQ(slot->name, name);
  }
  EXPECT_EQ(plugins.slot_for("http")->commands.size(), 5u);
  EXPECT_EQ(plugins.slot_for("updater")->commands.size(), 3u);
  for (const char* name : {"window", "opener", "store", "fs", "process", "dialog", "app"}) {
    EXPECT_FALSE(plugins.slot_for(name).has_value()) << name;
  }
}

TEST(NetPlugins, CredentialCommandsComeBeforeTheDispatcher) {
  NetPlugins plugins;
  std::vector<std::string> dispatched;
  auto commands = plugins.commands([&](CommandCall call) {
    dispatched.push_back(call.name);
    return true;
  });
  std::optional<Result<std::string>> answer;
  EXPECT_TRUE(commands(CommandCall{"credential_store_get", {{"key", "corvane_access_token"}}, "main",
                                   [&](Result<std::string> r) { answer = r; }}));
  // Not attached yet: refused, and never handed to the dispatcher.
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->ok());
  EXPECT_TRUE(commands(CommandCall{"start_activity_monitor", nlohmann::json::object(), "main", [](auto) {}}));
  EXPECT_EQ(dispatched, std::vector<std::string>{"start_activity_monitor"});
}

TEST(NetPlugins, TheBuildDecidesTheDevelopmentRows) {
  AppConfig config;
  config.http_allow = {"https://api.corvane.example/**", "http://localhost:3000/**", "http://10.0.2.2:3000/**"};
  const auto rows = http_allow_list(config);
#if CORVANE_DEV_SERVICE_ROWS
  EXPECT_EQ(rows, config.http_allow);
#else
  EXPECT_EQ(rows, std::vector<std::string>{"https://api.corvane.example/**"});
#endif
}

}  // namespace
}  // namespace corvane
