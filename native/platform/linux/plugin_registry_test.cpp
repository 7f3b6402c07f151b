#include "platform/linux/plugin_registry.h"

#include <gtest/gtest.h>

#include "platform/linux/plugins.h"

namespace corvane {
namespace {

TEST(PluginRegistry, SplitsPluginCommandNames) {
  struct Case {
    const char* name;
    const char* plugin;  // nullptr: not a plugin command
    const char* command;
  };
  const Case cases[] = {
      {"plugin:window|set_size", "window", "set_size"},
      {"plugin:http|fetch_read_body", "http", "fetch_read_body"},
      {"plugin:a|b|c", "a", "b|c"},
      {"greet", nullptr, nullptr},
      {"plugin:window", nullptr, nullptr},
      {"plugin:|set_size", nullptr, nullptr},
      {"plugin:window|", nullptr, nullptr},
      {"Plugin:window|x", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = split_plugin_command(c.name);
    ASSERT_EQ(got.has_value(), c.plugin != nullptr);
    if (!got) continue;
    EXPECT_EQ(got->plugin, c.plugin);
    EXPECT_EQ(got->command, c.command);
  }
}

TEST(PluginRegistry, TheProgramsPluginsInTheirOrder) {
  PluginRegistry registry;
  UiPlugins ui;
  NetPlugins net;
  ASSERT_TRUE(register_plugins(registry, [] { return std::string("1.26.0"); }, ui, &net).ok());
  EXPECT_EQ(registry.names(), (std::vector<std::string>{"app", "window", "webview", "opener", "store", "http",
                                                         "dialog", "fs", "path", "updater", "process",
                                                         "resources"}));
  EXPECT_FALSE(registry.add(PluginSlot{"http", {}, {}}).ok());

  std::optional<Result<std::string>> answer;
  const bool known = registry.invoke(
      CommandCall{"plugin:app|version", nlohmann::json::object(), "main", [&](Result<std::string> r) { answer = r; }});
  EXPECT_TRUE(known);
  ASSERT_TRUE(answer && answer->ok());
  EXPECT_EQ(answer->value(), "\"1.26.0\"");

  // Slots without bodies yet know no commands; the caller refuses those.
  bool answered = false;
  EXPECT_FALSE(registry.invoke(CommandCall{"plugin:store|get", nlohmann::json::object(), "main",
                                           [&](Result<std::string>) { answered = true; }}));
  EXPECT_FALSE(registry.invoke(CommandCall{"plugin:nope|x", nlohmann::json::object(), "main",
                                           [&](Result<std::string>) { answered = true; }}));
  EXPECT_FALSE(answered);
}

TEST(PluginRegistry, PageScriptsComeInRegistrationOrder) {
  PluginRegistry registry;
  ASSERT_TRUE(registry.add(PluginSlot{"opener", "/* links */", {}}).ok());
  ASSERT_TRUE(registry.add(PluginSlot{"store", "", {}}).ok());
  ASSERT_TRUE(registry.add(PluginSlot{"dialog", "/* alert */", {}}).ok());
  EXPECT_EQ(registry.page_scripts(), (std::vector<std::string>{"/* links */", "/* alert */"}));
}

}  // namespace
}  // namespace corvane
