// Calendar days as attribution compares them: task and project dates from
// the work context and the employee's today. A date is a day count on the
// proleptic Gregorian calendar (std::chrono::sys_days), so shifts of a few
// days never leave the representable range for any date that parses.
// Pure; safe from any thread.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace corvane {

using CalendarDate = std::chrono::sys_days;

// "%Y-%m-%d": a four-digit year, a month and a day of one or two digits, a
// day that exists in that month; the whole text must be used.
std::optional<CalendarDate> parse_ymd(std::string_view text);

// A work-context date field: trimmed; when longer than 10 bytes and the 11th
// byte starts a character, only the first 10 bytes are read
// ("2025-03-31T18:00:00Z" is 31 March 2025). None when absent or unreadable.
std::optional<CalendarDate> read_work_date(const std::optional<std::string>& field);

CalendarDate make_date(int year, unsigned month, unsigned day);

}  // namespace corvane
