#include "topmost/topmost_watch.h"

#include <unistd.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string>

#include "common/log.h"
#include "topmost/occluder_sightings.h"
#include "topmost/topmost_pin.h"
#include "topmost/topmost_state.h"
#include "topmost/window_geometry.h"

namespace corvane {
namespace {

struct Occluder {
  uint64_t handle = 0;
  uint32_t pid = 0;
  WindowRect rect;
};

// A window above the bar that does not count as covering it: hidden or
// minimised, off this screen, click-through, ours (or of no known process),
// without a readable rectangle, or beside the bar.
bool passed_over(const WindowState& w, const WindowRect& bar, uint32_t own_pid) {
  if (!w.visible || w.minimised) return true;
  if (w.cloaked || w.click_through) return true;
  if (w.pid == own_pid || w.pid == 0) return true;
  if (!w.rect || is_empty(*w.rect)) return true;
  return !overlaps(*w.rect, bar);
}

std::optional<Occluder> find_occluder(const WindowPlatform& p, uint64_t bar,
                                      const WindowRect& bar_rect) {
  std::array<uint64_t, kMaxStackWalk> above{};
  const std::size_t n = p.windows.windows_above(bar, above);
  const uint32_t own_pid = static_cast<uint32_t>(getpid());
  for (std::size_t i = 0; i < n; ++i) {
    const WindowState w = p.windows.window_state(above[i]);
    if (passed_over(w, bar_rect, own_pid)) continue;
    return Occluder{above[i], w.pid, *w.rect};
  }
  return std::nullopt;
}

// A full-screen program in front of everything is left alone.
bool is_full_screen_foreground(const WindowPlatform& p, const Occluder& o) {
  if (p.windows.foreground_window() != o.handle) return false;
  const std::optional<WindowRect> monitor =
      monitor_of(p.monitors.monitors(), o.rect, MonitorFallback::kNearest);
  return monitor && covers_within(o.rect, *monitor, kFillMarginPx);
}

std::string hex_handle(uint64_t handle) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%" PRIx64, handle);
  return buf;
}

}  // namespace

std::string process_base_name(const WindowSystem& windows, uint32_t pid) {
  const std::optional<std::string> path = windows.program_path(pid);
  if (!path || path->empty()) return "<unknown>";
  const std::size_t cut = path->find_last_of("/\\");
  return cut == std::string::npos ? *path : path->substr(cut + 1);
}

void topmost_watch(const WindowPlatform& p) {
  if (!p.topmost.desired.load() || p.session.locked()) return;

  const uint64_t bar = p.topmost.main_window_handle.load();
  if (bar == 0) {
    // This check is spent on learning the handle; the next one uses it.
    if (p.shell.native_window_handle(std::string(kTimerWindowLabel))) {
      p.scheduler.post_ui([p] { remember_main_window_handle(p); });
    }
    return;
  }

  const WindowState bar_state = p.windows.window_state(bar);
  if (!bar_state.above) {
    log_line(kTopmostLostLine);
    request_repin_topmost(p);
    return;
  }
  if (!bar_state.visible || bar_state.minimised) return;
  if (!bar_state.rect || is_empty(*bar_state.rect)) return;

  const std::optional<Occluder> occluder = find_occluder(p, bar, *bar_state.rect);
  if (!occluder || is_full_screen_foreground(p, *occluder)) return;

  switch (p.topmost.occluders.sight({occluder->handle, occluder->pid}, p.clock.monotonic_ms())) {
    case SightingVerdict::kConcessionHolds:
      return;
    case SightingVerdict::kConcede:
      log_line("[TOPMOST] occluder (hwnd " + hex_handle(occluder->handle) + ", pid " +
               std::to_string(occluder->pid) + ") keeps re-covering the bar \u2014 conceding for " +
               std::to_string(kConcessionMs / 1000) + "s");
      return;
    case SightingVerdict::kRepin:
      break;
  }
  const WindowRect& r = occluder->rect;
  log_line("[TOPMOST] bar occluded by " + process_base_name(p.windows, occluder->pid) + " (pid " +
           std::to_string(occluder->pid) + ", rect " + std::to_string(r.left) + "," +
           std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom) +
           ") \u2014 re-pinning");
  request_repin_topmost(p);
}

std::shared_ptr<RepeatingCheck> topmost_watch_task(const WindowPlatform& p) {
  return RepeatingCheck::start(p.scheduler, kTopmostWatchIntervalMs, [p] { topmost_watch(p); });
}

}  // namespace corvane
