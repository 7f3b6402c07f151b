#include "platform/system/system_clock.h"

#include <chrono>
#include <ctime>

namespace corvane {

int64_t SystemClock::monotonic_ms() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::wall_ms() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemClock::local_offset_minutes(int64_t wall_ms) const {
  // Floor division, so an instant just before 1970 falls in the right second.
  int64_t secs = wall_ms / 1000;
  if (wall_ms % 1000 < 0) --secs;
  const std::time_t t = static_cast<std::time_t>(secs);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  return static_cast<int32_t>(local.tm_gmtoff / 60);
}

}  // namespace corvane
