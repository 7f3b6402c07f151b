#include "resume_watcher/resume_watcher.h"

#include <memory>
#include <string>
#include <utility>

#include "activity_monitor/shift_hours.h"
#include "common/log.h"
#include "resume_watcher/system_resumed_payload.h"
#include "topmost/topmost_pin.h"

namespace corvane {
namespace {

struct Shift {
  std::string hours;
  std::optional<int32_t> offset_minutes;
};

std::string gap_state(const Shift& shift, const Clock& clock) {
  if (shift.hours.empty()) return "off_work";
  const bool outside = is_outside_shift_hours(shift.hours, shift.offset_minutes.has_value(),
                                              shift.offset_minutes.value_or(0), clock);
  return outside ? "off_work" : "break";
}

}  // namespace

ResumeWatcher::ResumeWatcher(const WindowPlatform& p, MonitorHandle state)
    : p_(p), state_(std::move(state)), last_wall_ms_(p.clock.wall_ms()) {}

void ResumeWatcher::check() {
  const int64_t now = p_.clock.wall_ms();
  // Whole seconds, rounded toward zero: a clock set back gives a negative gap.
  const int64_t elapsed_secs = (now - last_wall_ms_) / 1000;
  if (elapsed_secs >= kResumeGapSecs) {
    SystemResumedPayload gap;
    gap.gap_start_ms = last_wall_ms_ + kResumeCheckMs;
    gap.gap_end_ms = now;
    if (gap.gap_start_ms < gap.gap_end_ms) {
      gap.gap_seconds = static_cast<uint64_t>(gap.gap_end_ms - gap.gap_start_ms) / 1000;
      const Shift shift = state_->read([](const MonitorState& s) {
        return Shift{s.context.shift_hours, s.context.employee_tz_offset_minutes};
      });
      gap.gap_state = gap_state(shift, p_.clock);
      log_line("[RESUME] System suspend detected: " + std::to_string(gap.gap_seconds) + "s gap (" +
               std::to_string(gap.gap_start_ms) + " \u2192 " + std::to_string(gap.gap_end_ms) +
               "), state=" + gap.gap_state);
      p_.shell.emit("system-resumed", write_system_resumed_payload(gap));
      request_pin_topmost(p_);
    }
  }
  request_repin_if_lost(p_);
  last_wall_ms_ = now;
}

std::shared_ptr<RepeatingCheck> resume_watcher(const WindowPlatform& p, MonitorHandle state) {
  auto watcher = std::make_shared<ResumeWatcher>(p, std::move(state));
  return RepeatingCheck::start(p.scheduler, kResumeCheckMs, [watcher] { watcher->check(); });
}

}  // namespace corvane
