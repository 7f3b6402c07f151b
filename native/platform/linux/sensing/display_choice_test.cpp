#include "platform/linux/sensing/display_choice.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(DisplayChoice, ReadsXOnlyInAnXSession) {
  using Opt = std::optional<std::string>;
  struct Case {
    const char* name;
    SessionEnvironment env;
    Opt display;
  };
  const Case kCases[] = {
      {"plain X session", {":0", {}, "x11"}, ":0"},
      {"no session type, no Wayland", {":1", {}, {}}, ":1"},
      {"no DISPLAY at all", {{}, {}, "x11"}, {}},
      {"Wayland session with XWayland", {":0", "wayland-0", "wayland"}, {}},
      {"Wayland socket without a session type", {":0", "wayland-0", {}}, {}},
      {"session type says Wayland", {":0", {}, "wayland"}, {}},
      {"X session with a nested compositor", {":0", "wayland-1", "x11"}, ":0"},
      {"console session", {":0", {}, "tty"}, ":0"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sensing_display(c.env), c.display);
  }
}

}  // namespace
}  // namespace corvane
