#include "platform/fake/fake_clock.h"

namespace corvane {

void FakeClock::advance(int64_t ms) {
  if (ms <= 0) return;
  monotonic_ms_.fetch_add(ms);
  wall_ms_.fetch_add(ms);
}

}  // namespace corvane
