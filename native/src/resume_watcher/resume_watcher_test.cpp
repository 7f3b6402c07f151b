#include "resume_watcher/resume_watcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "activity_monitor/monitor_test_support.h"
#include "topmost/topmost_test_support.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ResumeWatcherTest : public WindowServicesTest {
 protected:
  ResumeWatcherTest() {
    desktop_with_bar();
    wish_on();
    resume_watcher(p, state);
  }

  void set_shift(std::string hours, std::optional<int32_t> offset = std::nullopt,
                 bool track_all_day = false) {
    state->write([&](MonitorState& s) {
      s.context.shift_hours = std::move(hours);
      s.context.employee_tz_offset_minutes = offset;
      s.context.track_all_day = track_all_day;
    });
  }

  // The next check, with the wall clock moved by `wall_step_ms` beyond the
  // check's own 10 s (negative: set back).
  void next_check(int64_t wall_step_ms = 0) {
    platform.clock.set_wall_ms(platform.clock.wall_ms() + wall_step_ms);
    platform.scheduler.advance(kResumeCheckMs);
  }

  std::vector<EmittedEvent> resumed() const {
    std::vector<EmittedEvent> out;
    for (const EmittedEvent& e : platform.shell.emitted()) {
      if (e.name == "system-resumed") out.push_back(e);
    }
    return out;
  }

  MonitorHandle state = make_monitor_handle(build_monitor_state_with_model(untrained_model()));
};

TEST_F(ResumeWatcherTest, ReportsChecks31SecondsApartAndNothingBelow) {
  struct Case {
    const char* name;
    int64_t extra_ms;  // beyond the 10 s between checks
    std::optional<uint64_t> gap_seconds;
  };
  const Case cases[] = {
      {"on time", 0, std::nullopt},
      {"30 s apart", 20'000, std::nullopt},
      {"30.999 s apart", 20'999, std::nullopt},
      {"31 s apart", 21'000, 21},
      {"an hour's sleep", 3'590'000, 3590},
      {"clock set forward a minute", 60'000, 60},
      {"clock set back a minute", -60'000, std::nullopt},
      {"clock set back by less than the interval", -9'000, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t last = platform.clock.wall_ms();
    const std::size_t before = resumed().size();
    next_check(c.extra_ms);
    const std::vector<EmittedEvent> events = resumed();
    if (!c.gap_seconds) {
      EXPECT_EQ(events.size(), before);
      continue;
    }
    ASSERT_EQ(events.size(), before + 1);
    const nlohmann::json payload = nlohmann::json::parse(events.back().payload_json);
    EXPECT_EQ(payload["gap_start_ms"], last + 10'000);
    EXPECT_EQ(payload["gap_end_ms"], last + 10'000 + c.extra_ms);
    EXPECT_EQ(payload["gap_seconds"], *c.gap_seconds);
    EXPECT_FALSE(events.back().target.has_value());
  }
}

TEST_F(ResumeWatcherTest, WritesTheLineAndTheCompactPayload) {
  logs.clear();
  const int64_t last = platform.clock.wall_ms();
  next_check(21'000);
  const std::string start = std::to_string(last + 10'000);
  const std::string end = std::to_string(last + 31'000);
  EXPECT_THAT(logs, ElementsAre("[RESUME] System suspend detected: 21s gap (" + start + " \u2192 " +
                                end + "), state=off_work"));
  EXPECT_EQ(resumed().at(0).payload_json, "{\"gap_start_ms\":" + start + ",\"gap_end_ms\":" + end +
                                              ",\"gap_seconds\":21,\"gap_state\":\"off_work\"}");
}

TEST_F(ResumeWatcherTest, TheGapIsABreakOnlyInsideTodaysShift) {
  // The clock reads 09:00 UTC, machine time UTC, when the watch starts.
  struct Case {
    const char* name;
    const char* shift;
    std::optional<int32_t> offset;
    bool track_all_day;
    const char* state;
  };
  const Case cases[] = {
      {"inside", "08:00-17:00", std::nullopt, false, "break"},
      {"outside", "13:00-17:00", std::nullopt, false, "off_work"},
      {"no shift today", "", std::nullopt, false, "off_work"},
      {"no shift, tracking all day", "", std::nullopt, true, "off_work"},
      {"outside, tracking all day", "13:00-17:00", std::nullopt, true, "off_work"},
      {"inside by the employee's offset", "13:00-17:00", 300, false, "break"},
      {"a shift that cannot be read", "nine to five", std::nullopt, false, "break"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_shift(c.shift, c.offset, c.track_all_day);
    next_check(3'000'000);
    next_check(-3'000'000);  // back to the same time of day
    const nlohmann::json payload = nlohmann::json::parse(resumed().back().payload_json);
    EXPECT_EQ(payload["gap_state"], c.state);
  }
}

TEST_F(ResumeWatcherTest, PutsTheBarBackAtEveryCheckAndPinsItAfterAGap) {
  next_check();
  EXPECT_THAT(pins(), IsEmpty());  // still in its place

  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  next_check();
  EXPECT_THAT(pins(), ElementsAre(kBar));

  next_check(60'000);
  EXPECT_THAT(pins(), ElementsAre(kBar, kBar));

  // Without the wish nothing is pinned, gap or not.
  ASSERT_EQ(topmost.accept_wish(2, 1, false), TopmostFollowUp::kNothing);
  platform.windows.update(kBar, [](WindowState& s) { s.above = false; });
  next_check(60'000);
  EXPECT_THAT(pins(), ElementsAre(kBar, kBar));
}

}  // namespace
}  // namespace corvane
