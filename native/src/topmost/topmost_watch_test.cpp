#include "topmost/topmost_watch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "topmost/topmost_test_support.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint64_t kOther = 0x3a00007;

class TopmostWatch : public WindowServicesTest {
 protected:
  TopmostWatch() {
    platform.windows.set_program_path(4242, "/usr/lib/firefox/firefox");
    topmost.main_window_handle.store(kBar);
  }

  // One check, with the pins it asks for carried out.
  void check() {
    topmost_watch(p);
    platform.scheduler.run_until_idle();
  }
};

TEST_F(TopmostWatch, TellsRealOccludersFromWindowsThatDoNotCount) {
  struct Case {
    const char* name;
    std::function<void(FakeWindow&)> change;
    bool occludes;
  };
  const Case cases[] = {
      {"another program's window over the bar", [](FakeWindow&) {}, true},
      {"hidden", [](FakeWindow& w) { w.state.visible = false; }, false},
      {"minimised", [](FakeWindow& w) { w.state.minimised = true; }, false},
      {"on another virtual desktop", [](FakeWindow& w) { w.state.cloaked = true; }, false},
      {"click-through overlay", [](FakeWindow& w) { w.state.click_through = true; }, false},
      {"a window of this process", [](FakeWindow& w) { w.state.pid = own_pid(); }, false},
      {"no known process", [](FakeWindow& w) { w.state.pid = 0; }, false},
      {"rectangle unreadable", [](FakeWindow& w) { w.state.rect.reset(); }, false},
      {"empty rectangle",
       [](FakeWindow& w) {
         w.state.rect = WindowRect{800, 0, 800, 300};
       },
       false},
      {"touching the bar's bottom edge",
       [](FakeWindow& w) {
         w.state.rect = WindowRect{0, 40, 1000, 400};
       },
       false},
      {"touching the bar's right edge",
       [](FakeWindow& w) {
         w.state.rect = WindowRect{1160, 0, 1500, 400};
       },
       false},
      {"one pixel into the bar",
       [](FakeWindow& w) {
         w.state.rect = WindowRect{0, 39, 1000, 400};
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindow other = window_at(kOther, WindowRect{100, 10, 1000, 600});
    c.change(other);
    desktop_with_bar({other});
    topmost.occluders.clear();
    wish_on();
    logs.clear();
    const std::size_t pins_before = pins().size();
    check();
    if (c.occludes) {
      EXPECT_THAT(logs, ElementsAre("[TOPMOST] bar occluded by firefox (pid 4242, rect " + [&] {
                    const WindowRect r = *other.state.rect;
                    return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                           std::to_string(r.right) + "," + std::to_string(r.bottom);
                  }() + ") \u2014 re-pinning"));
      EXPECT_EQ(pins().size(), pins_before + 1);
    } else {
      EXPECT_THAT(logs, IsEmpty());
      EXPECT_EQ(pins().size(), pins_before);
    }
  }
}

TEST_F(TopmostWatch, TheFirstCountingWindowAboveIsTheOccluderAndTheWalkStopsAt64) {
  std::vector<FakeWindow> above;
  for (uint64_t i = 0; i < 64; ++i) {
    FakeWindow w = window_at(0x1000 + i, WindowRect{100, 10, 1000, 600});
    w.state.visible = false;
    above.push_back(w);
  }
  above.push_back(window_at(0x2000, WindowRect{100, 10, 1000, 600}));
  desktop_with_bar(above);
  wish_on();
  check();
  EXPECT_THAT(logs, IsEmpty());

  above[63].state.visible = true;
  desktop_with_bar(above);
  check();
  EXPECT_THAT(logs, ElementsAre("[TOPMOST] bar occluded by firefox (pid 4242, rect "
                                "100,10,1000,600) \u2014 re-pinning"));
}

TEST_F(TopmostWatch, LeavesAFullScreenProgramInFrontAlone) {
  struct Case {
    const char* name;
    WindowRect rect;
    bool foreground;
    bool repinned;
  };
  const Case cases[] = {
      {"full screen, in front", {0, 0, 1920, 1080}, true, false},
      {"within 20 px of every edge", {20, 20, 1900, 1060}, true, false},
      {"21 px short of the left edge", {21, 20, 1900, 1060}, true, true},
      {"21 px short of the bottom edge", {20, 20, 1900, 1059}, true, true},
      {"full screen but not in front", {0, 0, 1920, 1080}, false, true},
      {"restored to a smaller window", {100, 0, 1200, 700}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop_with_bar({window_at(kOther, c.rect)});
    platform.windows.set_foreground_window(c.foreground ? std::optional<uint64_t>(kOther)
                                                        : std::optional<uint64_t>(kBar));
    topmost.occluders.clear();
    wish_on();
    const std::size_t pins_before = pins().size();
    check();
    EXPECT_EQ(pins().size() - pins_before, c.repinned ? 1u : 0u);
  }
}

TEST_F(TopmostWatch, ConcedesAtTheFourthSightingWithin120Seconds) {
  wish_on();
  const FakeWindow other = window_at(kOther, WindowRect{100, 10, 1000, 600});
  // The occluder keeps coming back over the bar after each pin.
  auto cover_and_check = [&] {
    desktop_with_bar({other});
    logs.clear();
    const std::size_t pins_before = pins().size();
    check();
    return pins().size() - pins_before;
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cover_and_check(), 1u);
    platform.clock.advance(3000);
  }
  EXPECT_EQ(cover_and_check(), 0u);
  EXPECT_THAT(logs, ElementsAre("[TOPMOST] occluder (hwnd 0x3a00007, pid 4242) keeps re-covering "
                                "the bar \u2014 conceding for 300s"));
  platform.clock.advance(299'999);
  EXPECT_EQ(cover_and_check(), 0u);
  EXPECT_THAT(logs, IsEmpty());
  platform.clock.advance(1);
  EXPECT_EQ(cover_and_check(), 1u);
}

TEST_F(TopmostWatch, DoesNothingWithoutTheWishOrWhileLocked) {
  FakeWindow other = window_at(kOther, WindowRect{100, 10, 1000, 600});
  desktop_with_bar({other});
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  check();
  EXPECT_THAT(pins(), IsEmpty());

  wish_on();
  session.set_locked(true);
  check();
  EXPECT_THAT(pins(), IsEmpty());
  EXPECT_THAT(logs, IsEmpty());

  session.set_locked(false);
  check();
  EXPECT_THAT(pins(), ElementsAre(kBar));
  EXPECT_THAT(logs, ElementsAre("[TOPMOST] WS_EX_TOPMOST lost while desired \u2014 re-pinning"));
}

TEST_F(TopmostWatch, SpendsOneCheckOnLearningTheBarsHandle) {
  topmost.main_window_handle.store(0);
  desktop_with_bar({window_at(kOther, WindowRect{100, 10, 1000, 600})});
  wish_on();
  check();
  EXPECT_EQ(topmost.main_window_handle.load(), kBar);
  EXPECT_THAT(pins(), IsEmpty());
  check();
  EXPECT_THAT(pins(), ElementsAre(kBar));
}

TEST_F(TopmostWatch, AHiddenOrMinimisedBarIsNotChecked) {
  for (auto change :
       {+[](WindowState& s) { s.visible = false; }, +[](WindowState& s) { s.minimised = true; },
        +[](WindowState& s) {
          s.rect = WindowRect{760, 0, 760, 40};
        }}) {
    desktop_with_bar({window_at(kOther, WindowRect{100, 10, 1000, 600})});
    platform.windows.update(kBar, change);
    wish_on();
    check();
  }
  EXPECT_THAT(pins(), IsEmpty());
  EXPECT_THAT(logs, IsEmpty());
}

TEST_F(TopmostWatch, ChecksEveryThreeSecondsFromTheEndOfTheLastCheck) {
  desktop_with_bar();
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  wish_on();
  topmost_watch_task(p);
  platform.scheduler.advance(2999);
  EXPECT_THAT(logs, IsEmpty());
  platform.scheduler.advance(1);
  EXPECT_EQ(logs.size(), 1u);
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  platform.scheduler.advance(3000);
  EXPECT_EQ(logs.size(), 2u);
}

TEST_F(TopmostWatch, AStoppedWatchChecksNoMore) {
  desktop_with_bar();
  wish_on();
  const auto watch = topmost_watch_task(p);
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  platform.scheduler.advance(3000);
  EXPECT_EQ(logs.size(), 1u);
  watch->stop();
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  platform.scheduler.advance(30'000);
  EXPECT_EQ(logs.size(), 1u);
  EXPECT_EQ(platform.scheduler.pending(), 0u);
}

TEST(ProcessBaseName, IsTheFileNameOfTheProgramOrUnknown) {
  FakeWindowSystem windows;
  windows.set_program_path(1, "/usr/bin/gedit");
  windows.set_program_path(2, "C:\\Program Files\\App\\app.exe");
  windows.set_program_path(3, "plain");
  windows.set_program_path(4, "");
  EXPECT_EQ(process_base_name(windows, 1), "gedit");
  EXPECT_EQ(process_base_name(windows, 2), "app.exe");
  EXPECT_EQ(process_base_name(windows, 3), "plain");
  EXPECT_EQ(process_base_name(windows, 4), "<unknown>");
  EXPECT_EQ(process_base_name(windows, 5), "<unknown>");
}

}  // namespace
}  // namespace corvane
