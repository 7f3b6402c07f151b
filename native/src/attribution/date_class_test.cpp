#include "attribution/date_class.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using std::chrono::days;

TEST(ReadWorkDate, Cases) {
  struct Case {
    std::optional<std::string> text;
    std::optional<CalendarDate> date;
  };
  const Case cases[] = {
      {"2025-03-31", make_date(2025, 3, 31)},
      {"2025-03-31T18:00:00Z", make_date(2025, 3, 31)},
      {"  2025-03-31  ", make_date(2025, 3, 31)},
      {"2025-3-5", make_date(2025, 3, 5)},
      {"2024-02-29", make_date(2024, 2, 29)},
      {"31.03.2025", std::nullopt},
      {"2025-02-29", std::nullopt},
      {"2025-13-01", std::nullopt},
      {"2025-03-31x", make_date(2025, 3, 31)},  // the eleventh byte begins a character: cut
      {"25-03-31", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
      // The eleventh byte inside a character: no cut, and the whole text fails.
      {"2025-03-3\xc3\xa9", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<absent>"));
    EXPECT_EQ(read_work_date(c.text), c.date);
  }
}

TEST(DateClass, Cases) {
  const CalendarDate today = make_date(2026, 1, 15);
  struct Case {
    const char* name;
    std::optional<int> start;  // days from today
    std::optional<int> due;
    DateClass expected;
  };
  const Case cases[] = {
      {"only due 10 days ago", std::nullopt, -10, DateClass::open},
      {"only due 15 days ago", std::nullopt, -15, DateClass::far},
      {"only due in 3 days", std::nullopt, 3, DateClass::current},
      {"only due 7 days ago", std::nullopt, -7, DateClass::current},
      {"only due 14 days ago", std::nullopt, -14, DateClass::open},
      {"start in 8 days", 8, std::nullopt, DateClass::far},
      {"start in 7 days", 7, std::nullopt, DateClass::open},
      {"start in 5 days", 5, std::nullopt, DateClass::open},
      {"start in 3 days", 3, std::nullopt, DateClass::current},
      {"start in 2 days", 2, std::nullopt, DateClass::current},
      {"started long ago", -400, std::nullopt, DateClass::current},
      {"start in 2 days, due yesterday", 2, -1, DateClass::current},
      {"start in 5 days, due in 20", 5, 20, DateClass::open},
      {"start in 9 days, due in 20", 9, 20, DateClass::far},
      {"started, due 20 days ago", -30, -20, DateClass::far},
      {"no dates", std::nullopt, std::nullopt, DateClass::open},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<CalendarDate> start;
    std::optional<CalendarDate> due;
    if (c.start) start = today + days{*c.start};
    if (c.due) due = today + days{*c.due};
    EXPECT_EQ(date_class(today, start, due), c.expected);
  }
  EXPECT_EQ(date_class_rank(DateClass::current), 0);
  EXPECT_EQ(date_class_rank(DateClass::open), 1);
  EXPECT_EQ(date_class_rank(DateClass::far), 2);
}

TEST(DateClass, EdgesOfTheCalendarDoNotOverflow) {
  const CalendarDate first = make_date(0, 1, 1);
  const CalendarDate last = make_date(9999, 12, 31);
  EXPECT_EQ(date_class(last, first, last), DateClass::current);
  EXPECT_EQ(date_class(first, last, std::nullopt), DateClass::far);
}

}  // namespace
}  // namespace corvane
