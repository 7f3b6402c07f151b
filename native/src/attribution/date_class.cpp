#include "attribution/date_class.h"

namespace corvane {

int date_class_rank(DateClass c) {
  switch (c) {
    case DateClass::current:
      return 0;
    case DateClass::open:
      return 1;
    case DateClass::far:
      return 2;
  }
  return 1;
}

DateClass date_class(CalendarDate today, std::optional<CalendarDate> start,
                     std::optional<CalendarDate> due) {
  using std::chrono::days;
  if (start) {
    if (today < *start - days{7}) return DateClass::far;
    if (!due) return today < *start - days{3} ? DateClass::open : DateClass::current;
  }
  if (!due) return DateClass::open;
  if (today > *due + days{14}) return DateClass::far;
  const bool started = !start || today >= *start - days{3};
  if (started && today <= *due + days{7}) return DateClass::current;
  return DateClass::open;
}

}  // namespace corvane
