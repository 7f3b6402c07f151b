#include "platform/linux/plugins/window_plugin.h"

#include <gtest/gtest.h>

#include "platform/linux/plugins/ui_test_rig.h"

namespace corvane {
namespace {

using nlohmann::json;

json value_of(const std::optional<Result<std::string>>& answer) {
  if (!answer || !answer->ok()) {
    ADD_FAILURE() << (answer ? answer->error() : "no answer");
    return nullptr;
  }
  return json::parse(answer->value());
}

std::string error_of(const std::optional<Result<std::string>>& answer) {
  if (!answer || answer->ok()) {
    ADD_FAILURE() << "expected a failure";
    return "";
  }
  return answer->error();
}

TEST(WindowPlugin, CommandsWorkOnTheCallerOrTheNamedWindow) {
  UiRig rig;
  rig.windows.windows["dashboard"];
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|set_always_on_top", {{"value", true}})), nullptr);
  EXPECT_TRUE(rig.windows.windows["main"].always_on_top);
  EXPECT_FALSE(rig.windows.windows["dashboard"].always_on_top);

  // The timer window focuses the dashboard it found by label.
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|get_all_windows")), json::array({"dashboard", "main"}));
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|set_focus", {{"label", "dashboard"}})), nullptr);
  EXPECT_EQ(rig.windows.windows["dashboard"].actions, std::vector<WindowAction>{WindowAction::kFocus});
  EXPECT_TRUE(rig.windows.windows["main"].actions.empty());
}

TEST(WindowPlugin, SizesAndPositions) {
  UiRig rig;
  FakeWindow& main = rig.windows.windows["main"];
  main.scale = 1.5;
  main.outer = PixelRect{{10, 20}, {600, 60}};
  main.inner = PixelSize{600, 60};

  ASSERT_EQ(value_of(rig.call("main", "plugin:window|set_size", {{"width", 400}, {"height", 40}})), nullptr);
  EXPECT_EQ(main.last_size->unit, PixelUnit::kLogical);
  ASSERT_EQ(value_of(rig.call("main", "plugin:window|set_size",
                              {{"width", 600.0}, {"height", 60}, {"unit", "physical"}})),
            nullptr);
  EXPECT_EQ(main.last_size->unit, PixelUnit::kPhysical);
  EXPECT_EQ(main.last_size->width, 600.0);

  ASSERT_EQ(value_of(rig.call("main", "plugin:window|set_position", {{"x", 760}, {"y", 0}})), nullptr);
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|outer_position")), json({{"x", 760}, {"y", 0}}));
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|outer_size")), json({{"width", 600}, {"height", 60}}));
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|inner_size")), json({{"width", 600}, {"height", 60}}));
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|scale_factor")), json(1.5));
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|is_maximized")), json(false));
}

TEST(WindowPlugin, ArgumentErrorsNameTheKeyAndTheCommand) {
  struct Case {
    const char* cmd;
    json args;
    const char* error;
  };
  const Case cases[] = {
      {"plugin:window|set_size", {{"height", 40}},
       "invalid args `width` for command `plugin:window|set_size`: missing field `width`"},
      {"plugin:window|set_size", {{"width", 0}, {"height", 40}}, "`width` for command `plugin:window|set_size`: must lie"},
      {"plugin:window|set_size", {{"width", "400"}, {"height", 40}}, "invalid type: string \"400\", expected a number"},
      {"plugin:window|set_size", {{"width", 400}, {"height", 40}, {"unit", "dips"}},
       "must be \"logical\" or \"physical\""},
      {"plugin:window|set_position", {{"x", 1}}, "missing field `y`"},
      {"plugin:window|set_position", {{"x", 1e300}, {"y", 0}}, "lies far off every screen"},
      {"plugin:window|set_decorations", json::object(), "missing field `value`"},
      {"plugin:window|set_title", {{"value", 7}}, "`value` for command `plugin:window|set_title`"},
      {"plugin:window|hide", {{"label", 1}}, "`label` for command `plugin:window|hide`"},
      {"plugin:window|monitor_from_point", {{"x", 1}}, "missing field `y`"},
  };
  UiRig rig;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cmd + std::string(" ") + c.args.dump());
    const std::string error = error_of(rig.call("main", c.cmd, c.args));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(WindowPlugin, MonitorsAndTheCursor) {
  UiRig rig;
  rig.windows.screens = {Monitor{"DP-1", 1.0, {{0, 0}, {1920, 1080}}}, Monitor{"HDMI-1", 2.0, {{1920, 0}, {2560, 1440}}}};
  rig.windows.cursor = PixelPoint{2000, 5};
  rig.windows.windows["main"].outer = PixelRect{{1800, 0}, {400, 40}};  // mostly on the second monitor

  EXPECT_EQ(value_of(rig.call("main", "plugin:window|current_monitor")),
            json({{"name", "HDMI-1"},
                  {"scaleFactor", 2.0},
                  {"position", {{"x", 1920}, {"y", 0}}},
                  {"size", {{"width", 2560}, {"height", 1440}}}}));
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|monitor_from_point", {{"x", 100}, {"y", 100}}))["name"], "DP-1");
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|monitor_from_point", {{"x", 100}, {"y", 2000}})), nullptr);
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|cursor_position")), json({{"x", 2000}, {"y", 5}}));

  rig.windows.screens.clear();
  EXPECT_EQ(value_of(rig.call("main", "plugin:window|current_monitor")), nullptr);
}

TEST(WebviewPlugin, CreatesTheDashboardAndTellsTheCaller) {
  UiRig rig;
  const json dashboard = {{"label", "dashboard"}, {"url", "/?window=dashboard"}, {"title", "Corvane Dashboard"},
                          {"width", 1280},        {"height", 800},             {"minWidth", 1100},
                          {"minHeight", 680},     {"center", true},            {"backgroundColor", "#F1EEE5"},
                          {"decorations", false}, {"resizable", true}};
  EXPECT_EQ(value_of(rig.call("main", "plugin:webview|create_webview_window", dashboard)), nullptr);
  ASSERT_EQ(rig.windows.windows.count("dashboard"), 1u);
  const WindowConfig& spec = rig.windows.windows["dashboard"].spec;
  EXPECT_EQ(spec.page, "/?window=dashboard");
  EXPECT_EQ(spec.title, "Corvane Dashboard");
  EXPECT_EQ(spec.width, 1280);
  EXPECT_EQ(spec.height, 800);
  EXPECT_EQ(spec.min_width, 1100);
  EXPECT_EQ(spec.min_height, 680);
  EXPECT_TRUE(spec.center);
  EXPECT_FALSE(spec.decorations);
  EXPECT_TRUE(spec.resizable);
  EXPECT_TRUE(spec.visible);
  EXPECT_EQ(spec.background_color, "#F1EEE5");
  ASSERT_EQ(rig.outlet.events.size(), 1u);
  EXPECT_EQ(rig.outlet.events[0].event, "created");
  EXPECT_EQ(rig.outlet.events[0].payload, json({{"label", "dashboard"}}));
  EXPECT_EQ(rig.outlet.events[0].target, "main");

  // A second one fails by notification, not by answer.
  EXPECT_EQ(value_of(rig.call("main", "plugin:webview|create_webview_window", dashboard)), nullptr);
  ASSERT_EQ(rig.outlet.events.size(), 2u);
  EXPECT_EQ(rig.outlet.events[1].event, "error");
  EXPECT_EQ(rig.outlet.events[1].payload["label"], "dashboard");
  EXPECT_NE(rig.outlet.events[1].payload["error"].get<std::string>().find("exists already"), std::string::npos);
}

TEST(WindowPlugin, NotificationsAreAddressedToTheirWindow) {
  UiRig rig;
  FakeWindow& main = rig.windows.windows["main"];
  main.outer = PixelRect{{760, 0}, {400, 40}};
  main.inner = PixelSize{400, 40};
  main.focused = true;
  rig.ui.on_window_event("main", WindowEvent::kMoved);
  rig.ui.on_window_event("main", WindowEvent::kResized);
  rig.ui.on_window_event("main", WindowEvent::kFocusChanged);
  rig.ui.on_window_event("main", WindowEvent::kDestroyed);
  rig.ui.on_window_event("gone", WindowEvent::kMoved);
  ASSERT_EQ(rig.outlet.events.size(), 3u);
  EXPECT_EQ(rig.outlet.events[0].event, "moved");
  EXPECT_EQ(rig.outlet.events[0].payload, json({{"x", 760}, {"y", 0}}));
  EXPECT_EQ(rig.outlet.events[1].event, "resized");
  EXPECT_EQ(rig.outlet.events[1].payload, json({{"width", 400}, {"height", 40}}));
  EXPECT_EQ(rig.outlet.events[2].event, "focus");
  EXPECT_EQ(rig.outlet.events[2].payload, json({{"focused", true}}));
  for (const Emitted& e : rig.outlet.events) EXPECT_EQ(e.target, "main");
}

}  // namespace
}  // namespace corvane
