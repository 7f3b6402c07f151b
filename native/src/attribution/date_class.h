// How a task's dates stand to today: `current` from 3 days before its start
// until 7 days after its due date, `far` from more than 7 days before its
// start or more than 14 days after its due date, `open` otherwise (and for a
// task without dates). Matching favours current tasks and orders claimant
// tasks by the rank. Pure; safe from any thread.
#pragma once

#include <optional>

#include "attribution/calendar_date.h"

namespace corvane {

enum class DateClass { current, open, far };

// current 0, open 1, far 2: lower ranks come first.
int date_class_rank(DateClass c);

DateClass date_class(CalendarDate today, std::optional<CalendarDate> start,
                     std::optional<CalendarDate> due);

}  // namespace corvane
