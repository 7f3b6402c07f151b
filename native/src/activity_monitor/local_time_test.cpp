#include "activity_monitor/local_time.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_clock.h"

namespace corvane {
namespace {

TEST(EmployeeToday, TheContextsOffsetWinsOverTheMachinesDate) {
  struct Case {
    std::optional<int32_t> employee_offset;
    int32_t machine_offset;
    CalendarDate today;
  };
  // 2026-01-05 23:30 UTC.
  constexpr int64_t kLateMonday = 1767571200000 + (23 * 60 + 30) * 60'000LL;
  const Case cases[] = {
      {{}, 0, make_date(2026, 1, 5)},    {{}, 60, make_date(2026, 1, 6)},
      {30, -600, make_date(2026, 1, 6)}, {29, 600, make_date(2026, 1, 5)},
      {-1440, 0, make_date(2026, 1, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.machine_offset);
    FakeClock clock;
    clock.set_wall_ms(kLateMonday);
    clock.set_local_offset_minutes(c.machine_offset);
    WorkContext context;
    context.employee_tz_offset_minutes = c.employee_offset;
    EXPECT_EQ(employee_today(context, clock), c.today);
  }
}

TEST(LocalTime, ClassifierTextsAreTheLocalClockAndEnglishWeekday) {
  FakeClock clock;  // Monday 09:00 UTC
  clock.set_local_offset_minutes(-545);
  const CivilTime local = local_now(clock);
  EXPECT_EQ(clock_text(local), "23:55");
  EXPECT_EQ(weekday_text(local), "Sunday");
  EXPECT_EQ(local.date, make_date(2026, 1, 4));
  EXPECT_EQ(weekday_text(civil_time(0)), "Thursday");
  EXPECT_EQ(clock_text(civil_time(-60'000)), "23:59");
}

}  // namespace
}  // namespace corvane
