// WindowSystem: the desktop's top-level windows as the window services see
// them: their stacking order, geometry and states, the foreground window, and
// the one change they make, pinning a window into the always-on-top band.
// Windows are named by their native handle (the handle ForegroundSource and
// Shell::native_window_handle report). Queries are safe from any thread and
// read a window that is gone, or a property that cannot be read, as the
// field's default; pin_above is called on the UI thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace corvane {

// Left, top, right, bottom in virtual-screen pixels; right and bottom are
// exclusive.
struct WindowRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool operator==(const WindowRect&) const = default;
};

struct WindowState {
  bool visible = false;  // shown (mapped), whatever covers it
  bool minimised = false;
  bool maximised = false;
  bool above = false;              // in the always-on-top band
  bool cloaked = false;            // kept off this screen (another virtual desktop)
  bool click_through = false;      // takes no pointer input (an overlay)
  uint32_t pid = 0;                // owning process; 0 when unknown
  std::optional<WindowRect> rect;  // outer rectangle, frame included

  bool operator==(const WindowState&) const = default;
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  virtual WindowState window_state(uint64_t handle) const = 0;

  // The windows stacked above `handle`, nearest first, written into `out`
  // (at most out.size() of them); returns how many were written. 0 when
  // nothing lies above it or the stacking order cannot be read.
  virtual std::size_t windows_above(uint64_t handle, std::span<uint64_t> out) const = 0;

  // The window with the keyboard focus; none when there is none.
  virtual std::optional<uint64_t> foreground_window() const = 0;

  // The image path of the program running as process `pid`; none when it
  // cannot be read.
  virtual std::optional<std::string> program_path(uint32_t pid) const = 0;

  // Puts the window into the always-on-top band and raises it there, without
  // moving, resizing or activating it. A failure is silent.
  virtual void pin_above(uint64_t handle) = 0;
};

}  // namespace corvane
