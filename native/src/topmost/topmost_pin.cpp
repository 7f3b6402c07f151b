#include "topmost/topmost_pin.h"

#include <optional>
#include <string>

#include "common/log.h"
#include "topmost/topmost_state.h"

namespace corvane {
namespace {

const std::string kTimerLabel(kTimerWindowLabel);

bool timer_window_exists(const WindowPlatform& p) {
  return p.shell.native_window_handle(kTimerLabel).has_value();
}

template <void (*Operation)(const WindowPlatform&)>
void hand_to_ui(const WindowPlatform& p) {
  p.scheduler.post_ui([p] { Operation(p); });
}

}  // namespace

void request_pin_topmost(const WindowPlatform& p) {
  if (!p.topmost.desired.load()) return;
  if (!timer_window_exists(p)) return;
  hand_to_ui<&pin_topmost>(p);
}

void request_repin_if_lost(const WindowPlatform& p) {
  if (!p.topmost.desired.load()) return;
  if (!timer_window_exists(p)) return;
  hand_to_ui<&repin_topmost_if_lost>(p);
}

void request_repin_topmost(const WindowPlatform& p) {
  if (!timer_window_exists(p)) return;
  hand_to_ui<&pin_topmost>(p);
}

void pin_topmost(const WindowPlatform& p) {
  const std::optional<uint64_t> handle = p.shell.native_window_handle(kTimerLabel);
  if (!handle) return;
  if (p.topmost.desired.load()) p.windows.pin_above(*handle);
}

void repin_topmost_if_lost(const WindowPlatform& p) {
  const std::optional<uint64_t> handle = p.shell.native_window_handle(kTimerLabel);
  if (!handle) return;
  if (!p.topmost.desired.load() || p.windows.window_state(*handle).above) return;
  log_line(kTopmostLostLine);
  p.windows.pin_above(*handle);
}

void remember_main_window_handle(const WindowPlatform& p) {
  const std::optional<uint64_t> handle = p.shell.native_window_handle(kTimerLabel);
  if (!handle) return;
  // An exchange, as the window-destroyed listener clears the slot the same way.
  p.topmost.main_window_handle.exchange(*handle);
}

}  // namespace corvane
