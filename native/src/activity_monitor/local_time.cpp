#include "activity_monitor/local_time.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace corvane {

namespace chr = std::chrono;

CivilTime civil_time(int64_t ms) {
  const chr::sys_time<chr::milliseconds> at{chr::milliseconds(ms)};
  const chr::sys_days day = chr::floor<chr::days>(at);
  const auto minutes = chr::duration_cast<chr::minutes>(at - day).count();
  CivilTime t;
  t.date = day;
  t.minute_of_day = static_cast<uint32_t>(minutes);
  t.weekday = chr::weekday(day).c_encoding();
  return t;
}

CivilTime local_now(const Clock& clock) {
  const int64_t wall = clock.wall_ms();
  return civil_time(wall + int64_t{clock.local_offset_minutes(wall)} * 60'000);
}

CivilTime offset_now(const Clock& clock, int32_t offset_minutes) {
  return civil_time(clock.wall_ms() + int64_t{offset_minutes} * 60'000);
}

CalendarDate employee_today(const WorkContext& context, const Clock& clock) {
  if (context.employee_tz_offset_minutes) {
    return offset_now(clock, *context.employee_tz_offset_minutes).date;
  }
  return local_now(clock).date;
}

std::string clock_text(const CivilTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u", t.minute_of_day / 60 % 24, t.minute_of_day % 60);
  return text;
}

std::string weekday_text(const CivilTime& t) {
  static constexpr std::array<const char*, 7> kNames = {
      "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return kNames[t.weekday % 7];
}

}  // namespace corvane
