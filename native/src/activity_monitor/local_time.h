// Calendar and clock readings of the injected Clock: the machine's local time
// (the clock's wall time moved by its local offset), the employee's today, and
// the texts the classifier is given ("%H:%M", the English weekday). Pure
// functions of the clock's readings; safe from any thread.
#pragma once

#include <cstdint>
#include <string>

#include "attribution/calendar_date.h"
#include "platform/clock.h"
#include "work_context/work_context.h"

namespace corvane {

struct CivilTime {
  CalendarDate date;
  uint32_t minute_of_day = 0;  // 0 to 1439
  uint32_t weekday = 0;        // 0 = Sunday
};

// The calendar reading of `ms` since 1970 taken as a wall time (no zone).
CivilTime civil_time(int64_t ms);

// The machine's local time now.
CivilTime local_now(const Clock& clock);

// UTC now moved by `offset_minutes`.
CivilTime offset_now(const Clock& clock, int32_t offset_minutes);

// Today for the employee: the date at UTC now moved by the context's
// `employee_tz_offset_minutes` when it carries one, else the machine's local date.
CalendarDate employee_today(const WorkContext& context, const Clock& clock);

std::string clock_text(const CivilTime& t);    // "09:05"
std::string weekday_text(const CivilTime& t);  // "Monday"

}  // namespace corvane
