#include "common/repeating_check.h"

#include <utility>

namespace corvane {

std::shared_ptr<RepeatingCheck> RepeatingCheck::start(Scheduler& scheduler, int64_t pause_ms,
                                                      std::function<void()> check) {
  auto repeating = std::make_shared<RepeatingCheck>(scheduler, pause_ms, std::move(check));
  repeating->schedule();
  return repeating;
}

RepeatingCheck::RepeatingCheck(Scheduler& scheduler, int64_t pause_ms, std::function<void()> check)
    : scheduler_(scheduler), pause_ms_(pause_ms), check_(std::move(check)) {}

void RepeatingCheck::stop() {
  std::lock_guard<std::mutex> guard(mu_);
  stopped_ = true;
}

void RepeatingCheck::schedule() {
  scheduler_.post_after(pause_ms_, [self = shared_from_this()] {
    std::lock_guard<std::mutex> guard(self->mu_);
    if (self->stopped_) return;
    self->check_();
    self->schedule();
  });
}

}  // namespace corvane
