#include "topmost/topmost_state.h"

namespace corvane {

TopmostFollowUp TopmostState::accept_wish(uint32_t epoch, uint64_t seq, bool wish) {
  bool was_desired = false;
  bool same_epoch = false;
  {
    std::lock_guard<std::mutex> guard(gate_mu_);
    same_epoch = epoch == last_epoch_;
    if (same_epoch && seq <= last_seq_) return TopmostFollowUp::kNothing;
    last_epoch_ = epoch;
    last_seq_ = seq;
    was_desired = desired.exchange(wish);
  }
  if (!wish) return TopmostFollowUp::kNothing;
  if (was_desired && same_epoch) return TopmostFollowUp::kRepinIfLost;
  return TopmostFollowUp::kPin;
}

}  // namespace corvane
