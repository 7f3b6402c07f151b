#include "platform/linux/plugins/window_geometry.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

const std::vector<Monitor> kTwo = {Monitor{"left", 1.0, {{0, 0}, {1920, 1080}}},
                                   Monitor{"right", 2.0, {{1920, 0}, {2560, 1440}}}};

TEST(WindowGeometry, TheMonitorOfAWindow) {
  struct Case {
    const char* what;
    PixelRect rect;
    const char* monitor;  // nullptr: none
  };
  const Case cases[] = {
      {"inside the left one", {{100, 100}, {400, 40}}, "left"},
      {"straddling, mostly right", {{1800, 0}, {400, 40}}, "right"},
      {"straddling, mostly left", {{1700, 0}, {400, 40}}, "left"},
      {"off every monitor, nearest right", {{5000, 10}, {400, 40}}, "right"},
      {"above the left one", {{10, -500}, {400, 40}}, "left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto got = monitor_for_rect(kTwo, c.rect);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->name, c.monitor);
  }
  EXPECT_FALSE(monitor_for_rect({}, PixelRect{{0, 0}, {1, 1}}).has_value());
}

TEST(WindowGeometry, TheMonitorAtAPointHasNoNearest) {
  EXPECT_EQ(monitor_at_point(kTwo, {1919, 1079})->name, "left");
  EXPECT_EQ(monitor_at_point(kTwo, {1920, 0})->name, "right");
  EXPECT_FALSE(monitor_at_point(kTwo, {100, 1200}).has_value());
  EXPECT_FALSE(monitor_at_point(kTwo, {-1, 0}).has_value());
}

TEST(WindowGeometry, LogicalAndPhysicalPixels) {
  EXPECT_EQ(logical_size({400, 40, PixelUnit::kLogical}, 2.0), (PixelSize{400, 40}));
  EXPECT_EQ(logical_size({800, 81, PixelUnit::kPhysical}, 2.0), (PixelSize{400, 41}));
  EXPECT_EQ(logical_size({1, 1, PixelUnit::kPhysical}, 3.0), (PixelSize{1, 1}));
  EXPECT_EQ(to_physical(400, 1.25), 500);
  EXPECT_EQ(to_logical(500, 1.25), 400);
  EXPECT_EQ(to_physical(400, 0), 400);  // an unknown scale counts as 1
}

TEST(WindowGeometry, SizeRulesBecomeHints) {
  SizeRules fixed{false, std::nullopt, std::nullopt, 400, 40};
  EXPECT_EQ(size_hints(fixed), (SizeHints{PixelSize{400, 40}, PixelSize{400, 40}}));
  SizeRules dashboard{true, 1100, 680, 1280, 800};
  EXPECT_EQ(size_hints(dashboard), (SizeHints{PixelSize{1100, 680}, std::nullopt}));
  SizeRules free{true, std::nullopt, std::nullopt, 440, 540};
  EXPECT_EQ(size_hints(free), SizeHints{});
}

TEST(WindowGeometry, Centring) {
  EXPECT_EQ(centred_in(PixelRect{{1920, 32}, {2560, 1408}}, PixelSize{440, 540}), (PixelPoint{2980, 466}));
}

}  // namespace
}  // namespace corvane
