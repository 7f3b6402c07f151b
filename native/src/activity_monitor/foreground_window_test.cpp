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

TEST(ForegroundWindow, TextsAreCutTo511Utf16Units) {
  const std::string smile = "\U0001F600";  // two UTF-16 units
  struct Case {
    const char* name;
    std::string text;
    std::string kept;
  };
  const Case cases[] = {
      {"600 ASCII characters", std::string(600, 'a'), std::string(511, 'a')},
      {"511 units fit", std::string(511, 'a'), std::string(511, 'a')},
      {"a pair that would be split", std::string(510, 'a') + smile,
       std::string(510, 'a') + "\xEF\xBF\xBD"},
      {"a pair that fits", std::string(509, 'a') + smile + "b", std::string(509, 'a') + smile},
      {"bytes that are not UTF-8",
       "ab\xFF"
       "c",
       "ab\xEF\xBF\xBD"
       "c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cut_window_text(c.text, MAX_WINDOW_TEXT_UNITS), c.kept);
  }
  // A character of three UTF-8 bytes is one unit.
  std::string euros;
  for (int i = 0; i < 600; ++i) euros += "\u20ac";
  std::string kept_euros;
  for (int i = 0; i < 511; ++i) kept_euros += "\u20ac";
  EXPECT_EQ(cut_window_text(euros, MAX_WINDOW_TEXT_UNITS), kept_euros);

  FakeForegroundSource source;
  source.set_foreground_window(ForegroundWindowInfo{std::string(600, 't'), "/usr/bin/code", 5, 9});
  EXPECT_EQ(detect_foreground_window(source)->title.size(), 511u);
}

}  // namespace
}  // namespace corvane
