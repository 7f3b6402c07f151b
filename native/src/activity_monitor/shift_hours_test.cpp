#include "activity_monitor/shift_hours.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/fake/fake_clock.h"

namespace corvane {
namespace {

TEST(ClockMinutes, ReadsHoursAndMinutesWithoutBoundingThem) {
  struct Case {
    const char* text;
    std::optional<uint32_t> minutes;
  };
  const Case cases[] = {
      {"09:00", 540},
      {"9:00", 540},
      {" 17:30 ", 1050},
      {"\u00a017:30\u3000", 1050},
      {"+9:00", 540},
      {"9:+05", 545},
      {"25:00", 1500},
      {"9:75", 615},
      {"00:00", 0},
      {"4294967295:0", {}},
      {"71582788:15", 4294967295u},
      {"71582788:16", {}},
      {"0:4294967296", {}},
      {"-9:00", {}},
      {"9:-5", {}},
      {"+:00", {}},
      {"9 :00", {}},
      {"9:00:00", {}},
      {"9", {}},
      {":", {}},
      {"ab:cd", {}},
      {"", {}},
      {"++9:00", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_clock_minutes(c.text), c.minutes);
  }
}

TEST(ShiftHours, BothEndsBelongToTheShiftAndOvernightShiftsWrap) {
  struct Case {
    const char* shift;
    uint32_t now;
    bool outside;
  };
  constexpr auto at = [](uint32_t h, uint32_t m) { return h * 60 + m; };
  const Case cases[] = {
      {"09:00-17:30", at(17, 30), false},
      {"09:00-17:30", at(17, 31), true},
      {"09:00-17:30", at(8, 59), true},
      {"09:00-17:30", at(9, 0), false},
      {"22:00-06:00", at(23, 0), false},
      {"22:00-06:00", at(5, 0), false},
      {"22:00-06:00", at(12, 0), true},
      {"22:00-06:00", at(22, 0), false},
      {"22:00-06:00", at(6, 0), false},
      {"22:00-06:00", at(6, 1), true},
      {"09:00-09:00", at(9, 0), false},
      {"09:00-09:00", at(9, 1), true},
      {"09:00-09:00", at(8, 59), true},
      {"18:00-24:00", at(23, 59), false},
      {"9:00-17:00", at(8, 0), true},
      {" 09:00 - 17:00 ", at(8, 0), true},
      {"+9:00-17:00", at(8, 0), true},
      // Texts that cannot be read count as inside the shift.
      {"-9:00-17:00", at(3, 0), false},
      {"09:00", at(3, 0), false},
      {"09:00-", at(3, 0), false},
      {"9-17", at(3, 0), false},
      {"09:00-17:00:00", at(3, 0), false},
      {"09:00-17:00-20:00", at(3, 0), false},
      {"nine-five", at(3, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shift << " at " << c.now);
    EXPECT_EQ(is_outside_shift_at(c.shift, c.now), c.outside);
  }
}

TEST(ShiftHours, TheEmployeesOffsetReplacesTheMachinesTimeZone) {
  struct Case {
    int64_t utc_ms;
    bool use_offset;
    int32_t offset;
    int32_t machine_offset;
    bool outside;  // of 01:00-02:00
  };
  constexpr int64_t kDay = 1767571200000;  // 2026-01-05 00:00 UTC
  constexpr auto at = [](int h, int m) { return kDay + (h * 60 + m) * 60'000LL; };
  const Case cases[] = {
      {at(23, 30), true, 120, 0, false},     // 01:30 the next day
      {at(23, 30), true, 120, -600, false},  // whatever the machine's zone
      {at(23, 30), false, 120, 0, true},     // the offset unused: 23:30 local
      {at(0, 30), false, 0, 60, false},      // local 01:30
      {at(2, 0), true, -300, 0, true},       // 21:00 the day before
      {at(2, 59), true, -60, 0, false},      // 01:59
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.utc_ms << " offset " << c.offset);
    FakeClock clock;
    clock.set_wall_ms(c.utc_ms);
    clock.set_local_offset_minutes(c.machine_offset);
    EXPECT_EQ(is_outside_shift_hours("01:00-02:00", c.use_offset, c.offset, clock), c.outside);
  }
}

}  // namespace
}  // namespace corvane
