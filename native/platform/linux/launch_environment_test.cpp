#include "platform/linux/launch_environment.h"

#include <gtest/gtest.h>

#include <map>

namespace corvane {
namespace {

using Vars = std::vector<std::pair<std::string, std::string>>;

// The environment as a case's user left it.
EnvLookup lookup_in(const std::map<std::string, std::string>& user) {
  return [&user](const std::string& name) -> std::optional<std::string> {
    auto it = user.find(name);
    if (it == user.end()) return std::nullopt;
    return it->second;
  };
}

TEST(LaunchEnvironment, SetsOnlyWhatTheUserLeftUnset) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> user;
    bool has_gpu;
    Vars expected;
  };
  const Case cases[] = {
      {"bare, no GPU", {}, false,
       {{"GDK_BACKEND", "x11"}, {"WEBKIT_DISABLE_COMPOSITING_MODE", "1"}, {"WEBKIT_DISABLE_DMABUF_RENDERER", "1"}}},
      {"bare, GPU", {}, true, {{"GDK_BACKEND", "x11"}}},
      {"user's back end kept", {{"GDK_BACKEND", "wayland"}}, true, {}},
      {"user's choices kept, even empty or 0",
       {{"GDK_BACKEND", ""}, {"WEBKIT_DISABLE_COMPOSITING_MODE", "0"}},
       false,
       {{"WEBKIT_DISABLE_DMABUF_RENDERER", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(launch_environment(lookup_in(c.user), c.has_gpu), c.expected);
  }
}

TEST(EngineEnvironment, SetsTheEngineUpUnlessTheUserChose) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> user;
    Vars expected;
  };
  const Case cases[] = {
      {"nothing set",
       {},
       {{"JSC_thresholdForJITAfterWarmUp", "5000"},
        {"JSC_thresholdForJITSoon", "1000"},
        {"JSC_thresholdForOptimizeAfterWarmUp", "30000"},
        {"JSC_thresholdForOptimizeAfterLongWarmUp", "30000"},
        {"JSC_thresholdForOptimizeSoon", "30000"},
        {"Malloc", "1"}}},
      {"the user's thresholds kept, even empty",
       {{"JSC_thresholdForOptimizeAfterWarmUp", "500"}, {"JSC_thresholdForOptimizeSoon", ""}},
       {{"JSC_thresholdForJITAfterWarmUp", "5000"},
        {"JSC_thresholdForJITSoon", "1000"},
        {"JSC_thresholdForOptimizeAfterLongWarmUp", "30000"},
        {"Malloc", "1"}}},
      // Each tier's own: the user's baseline setting leaves the other tier's
      // and the baseline's other threshold to us.
      {"the user's baseline threshold kept, the rest set",
       {{"JSC_thresholdForJITAfterWarmUp", "500"}},
       {{"JSC_thresholdForJITSoon", "1000"},
        {"JSC_thresholdForOptimizeAfterWarmUp", "30000"},
        {"JSC_thresholdForOptimizeAfterLongWarmUp", "30000"},
        {"JSC_thresholdForOptimizeSoon", "30000"},
        {"Malloc", "1"}}},
      // The engine reads any value of it as "the C library's allocator".
      {"the user's allocator switch kept",
       {{"Malloc", "0"}},
       {{"JSC_thresholdForJITAfterWarmUp", "5000"},
        {"JSC_thresholdForJITSoon", "1000"},
        {"JSC_thresholdForOptimizeAfterWarmUp", "30000"},
        {"JSC_thresholdForOptimizeAfterLongWarmUp", "30000"},
        {"JSC_thresholdForOptimizeSoon", "30000"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine_environment(lookup_in(c.user)), c.expected);
  }
}

}  // namespace
}  // namespace corvane
