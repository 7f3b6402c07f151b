#include "activity_monitor/foreground_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/fake/fake_foreground_source.h"

namespace corvane {
namespace {

TEST(ForegroundWindow, WhatThePlatformReportsBecomesTheWindowOrNone) {
  struct Case {
    const char* name;
    std::optional<ForegroundWindowInfo> info;
    std::optional<ForegroundWindow> window;
  };
  const Case cases[] = {
      {"no window", std::nullopt, std::nullopt},
      {"no title", ForegroundWindowInfo{"", "/usr/bin/code", 5, 9}, std::nullopt},
      {"no owning process", ForegroundWindowInfo{"x", "/usr/bin/code", 0, 9}, std::nullopt},
      {"no program path", ForegroundWindowInfo{"x", "", 5, 9}, std::nullopt},
      {"a stem keeps its case", ForegroundWindowInfo{"Doc1", "/opt/office/WINWORD.EXE", 5, 9},
       ForegroundWindow{"Doc1", "WINWORD", "/opt/office/WINWORD.EXE", {}, {}, 9}},
      {"only the last extension goes", ForegroundWindowInfo{"x", "/tools/my.app.exe", 5, 9},
       ForegroundWindow{"x", "my.app", "/tools/my.app.exe", {}, {}, 9}},
      {"no extension", ForegroundWindowInfo{"x", "/usr/bin/code", 5, 9},
       ForegroundWindow{"x", "code", "/usr/bin/code", {}, {}, 9}},
      {"a path naming a folder", ForegroundWindowInfo{"x", "/usr/bin/", 5, 9},
       ForegroundWindow{"x", "", "/usr/bin/", {}, {}, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeForegroundSource source;
    source.set_foreground_window(c.info);
    EXPECT_EQ(detect_foreground_window(source), c.window);
  }
}

// The platform back ends hand over texts as they read them; the cut and the
// repair of bad bytes happen here, for every source alike.
TEST(ForegroundWindow, TitleAndPathAreCutTo511Utf16UnitsAndRepaired) {
  const std::string fffd = "\xEF\xBF\xBD";
  const std::string long_dir = "/" + std::string(600, 'd');
  struct Case {
    const char* name;
    ForegroundWindowInfo info;
    std::string title;
    std::string exe_path;
    std::string app;
  };
  const Case cases[] = {
      {"a 600-character title", {std::string(600, 't'), "/usr/bin/code", 5, 9},
       std::string(511, 't'), "/usr/bin/code", "code"},
      {"a pair split by the cut", {std::string(510, 't') + "\U0001F600", "/usr/bin/code", 5, 9},
       std::string(510, 't') + fffd, "/usr/bin/code", "code"},
      {"bad bytes in the title", {"ab\xFF" "c", "/usr/bin/code", 5, 9}, "ab" + fffd + "c",
       "/usr/bin/code", "code"},
      {"a path cut inside its folder has the cut folder's stem",
       {"x", long_dir + "/code", 5, 9}, "x", long_dir.substr(0, 511), long_dir.substr(1, 510)},
      {"bad bytes in the path", {"x", "/opt/caf\xE9/app\xFF.bin", 5, 9}, "x",
       "/opt/caf" + fffd + "/app" + fffd + ".bin", "app" + fffd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeForegroundSource source;
    source.set_foreground_window(c.info);
    const std::optional<ForegroundWindow> window = detect_foreground_window(source);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->title, c.title);
    EXPECT_EQ(window->exe_path, c.exe_path);
    EXPECT_EQ(window->app, c.app);
  }
}

}  // namespace
}  // namespace corvane
