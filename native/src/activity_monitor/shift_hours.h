// The shift-hours test: does the current minute of the day lie outside
// today's shift ("09:00-17:30", a shift past midnight when the end comes
// before the start)? Both ends belong to the shift, and a shift text that
// cannot be read counts as inside it. Pure apart from reading the clock;
// safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace corvane {

// "H:M" as H × 60 + M, neither part bounded by the clock ("25:00" is 1500);
// each part is decimal digits with at most one leading "+". None for anything
// else, and for a value past the range of a minute count.
std::optional<uint32_t> parse_clock_minutes(std::string_view text);

// The test at a given minute of the day (0 to 1439).
bool is_outside_shift_at(std::string_view shift_hours, uint32_t now_minute);

// The test now: by UTC moved by `offset_minutes` when `use_offset`, else by
// the machine's local time. Callers handle an empty shift text themselves.
bool is_outside_shift_hours(std::string_view shift_hours, bool use_offset, int32_t offset_minutes,
                            const Clock& clock);

}  // namespace corvane
