#include "attribution/calendar_date.h"

#include <string>

#include "text/trim.h"

namespace corvane {
namespace {

// Reads `min`..`max` ASCII digits at `pos`.
std::optional<int> read_digits(std::string_view text, size_t& pos, size_t min, size_t max) {
  int value = 0;
  size_t count = 0;
  while (pos < text.size() && count < max && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++count;
  }
  if (count < min) return std::nullopt;
  return value;
}

bool read_dash(std::string_view text, size_t& pos) {
  if (pos >= text.size() || text[pos] != '-') return false;
  ++pos;
  return true;
}

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

CalendarDate make_date(int year, unsigned month, unsigned day) {
  return CalendarDate{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
}

std::optional<CalendarDate> parse_ymd(std::string_view text) {
  size_t pos = 0;
  const auto year = read_digits(text, pos, 4, 4);
  if (!year || !read_dash(text, pos)) return std::nullopt;
  const auto month = read_digits(text, pos, 1, 2);
  if (!month || !read_dash(text, pos)) return std::nullopt;
  const auto day = read_digits(text, pos, 1, 2);
  if (!day || pos != text.size()) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{*year},
                                        std::chrono::month{static_cast<unsigned>(*month)},
                                        std::chrono::day{static_cast<unsigned>(*day)}};
  if (!ymd.ok()) return std::nullopt;
  return CalendarDate{ymd};
}

std::optional<CalendarDate> read_work_date(const std::optional<std::string>& field) {
  if (!field) return std::nullopt;
  std::string_view text = text::trim(*field);
  if (text.size() > 10 && !is_continuation_byte(text[10])) text = text.substr(0, 10);
  return parse_ymd(text);
}

}  // namespace corvane
