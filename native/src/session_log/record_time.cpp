#include "session_log/record_time.h"

#include <chrono>
#include <cstdio>

namespace corvane {

RecordStamp record_stamp(int64_t wall_ms, int32_t local_offset_minutes) {
  using namespace std::chrono;
  const sys_time<milliseconds> local{milliseconds(wall_ms + int64_t{local_offset_minutes} * 60000)};
  const sys_days day = floor<days>(local);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> clock{local - day};

  char day_text[32];
  std::snprintf(day_text, sizeof day_text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  char t_text[64];
  std::snprintf(t_text, sizeof t_text, "%s %02d:%02d:%02d.%03d", day_text,
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()),
                static_cast<int>(clock.subseconds().count()));
  return RecordStamp{t_text, wall_ms, day_text};
}

RecordStamp record_stamp_now(const Clock& clock) {
  const int64_t now = clock.wall_ms();
  return record_stamp(now, clock.local_offset_minutes(now));
}

}  // namespace corvane
