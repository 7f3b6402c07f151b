#include "activity_monitor/shift_hours.h"

#include <limits>

#include "activity_monitor/local_time.h"
#include "text/trim.h"

namespace corvane {
namespace {

std::optional<uint32_t> parse_u32(std::string_view part) {
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  if (part.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

}  // namespace

std::optional<uint32_t> parse_clock_minutes(std::string_view text) {
  const std::string_view trimmed = text::trim(text);
  const size_t colon = trimmed.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view minutes_part = trimmed.substr(colon + 1);
  if (minutes_part.find(':') != std::string_view::npos) return std::nullopt;
  const std::optional<uint32_t> hours = parse_u32(trimmed.substr(0, colon));
  const std::optional<uint32_t> minutes = parse_u32(minutes_part);
  if (!hours || !minutes) return std::nullopt;
  // Absurd hour counts would wrap the minute count and turn the shift into
  // an arbitrary window; such a text cannot be read.
  const uint64_t total = uint64_t{*hours} * 60 + *minutes;
  if (total > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return static_cast<uint32_t>(total);
}

bool is_outside_shift_at(std::string_view shift_hours, uint32_t now_minute) {
  const size_t hyphen = shift_hours.find('-');
  if (hyphen == std::string_view::npos) return false;
  const std::string_view end_part = shift_hours.substr(hyphen + 1);
  if (end_part.find('-') != std::string_view::npos) return false;
  const std::optional<uint32_t> start = parse_clock_minutes(shift_hours.substr(0, hyphen));
  const std::optional<uint32_t> end = parse_clock_minutes(end_part);
  if (!start || !end) return false;
  if (*start <= *end) return now_minute < *start || now_minute > *end;
  return now_minute < *start && now_minute > *end;
}

bool is_outside_shift_hours(std::string_view shift_hours, bool use_offset, int32_t offset_minutes,
                            const Clock& clock) {
  const CivilTime now = use_offset ? offset_now(clock, offset_minutes) : local_now(clock);
  return is_outside_shift_at(shift_hours, now.minute_of_day);
}

}  // namespace corvane
