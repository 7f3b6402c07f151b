#include "topmost/topmost_state.h"

#include <mutex>

namespace corvane {
namespace {

struct TopmostGate {
  std::mutex mu;
  uint32_t last_epoch = 0;
  uint64_t last_seq = 0;
};

TopmostGate& gate() {
  static TopmostGate g;
  return g;
}

}  // namespace

std::atomic<uint64_t> MAIN_WINDOW_HANDLE{0};
std::atomic<bool> TOPMOST_DESIRED{false};

TopmostFollowUp accept_topmost_wish(uint32_t epoch, uint64_t seq, bool desired) {
  TopmostGate& g = gate();
  bool was_desired = false;
  bool same_epoch = false;
  {
    std::lock_guard<std::mutex> guard(g.mu);
    same_epoch = epoch == g.last_epoch;
    if (same_epoch && seq <= g.last_seq) return TopmostFollowUp::kNothing;
    g.last_epoch = epoch;
    g.last_seq = seq;
    was_desired = TOPMOST_DESIRED.exchange(desired);
  }
  if (!desired) return TopmostFollowUp::kNothing;
  if (was_desired && same_epoch) return TopmostFollowUp::kRepinIfLost;
  return TopmostFollowUp::kPin;
}

void reset_topmost_state_for_test() {
  MAIN_WINDOW_HANDLE.store(0);
  TopmostGate& g = gate();
  std::lock_guard<std::mutex> guard(g.mu);
  g.last_epoch = 0;
  g.last_seq = 0;
  TOPMOST_DESIRED.store(false);
}

}  // namespace corvane
