// What the window and web-view plugins need of the window system: our windows
// by label, their shape and state, the monitors and the pointer. Positions and
// sizes are physical pixels unless a type says otherwise. Every method runs on
// the UI thread.
#pragma once

#include <string>
#include <vector>

#include "common/result.h"
#include "lib/window_events.h"
#include "platform/linux/app_config.h"
#include "platform/linux/plugins/window_geometry.h"

namespace corvane {

enum class WindowAction { kHide, kShow, kClose, kMinimize, kToggleMaximize, kCenter, kFocus, kStartDragging };
enum class WindowSwitch { kDecorations, kAlwaysOnTop, kSkipTaskbar, kResizable };
enum class WindowQuery { kMaximized, kMinimized, kFocused };

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;

  virtual std::vector<std::string> labels() const = 0;
  // Creates window `spec.label`; fails when it exists already.
  virtual Status open(const WindowConfig& spec) = 0;

  // The methods below fail when no window has that label.
  virtual Status act(const std::string& label, WindowAction action) = 0;
  virtual Status set_switch(const std::string& label, WindowSwitch which, bool on) = 0;
  virtual Status set_title(const std::string& label, const std::string& title) = 0;
  virtual Status set_size(const std::string& label, const RequestedSize& size) = 0;
  virtual Status set_position(const std::string& label, const PixelPoint& position) = 0;
  virtual Result<bool> query(const std::string& label, WindowQuery which) const = 0;
  virtual Result<double> scale_factor(const std::string& label) const = 0;
  virtual Result<PixelSize> inner_size(const std::string& label) const = 0;
  // The window with its frame, as the window manager placed it.
  virtual Result<PixelRect> outer_rect(const std::string& label) const = 0;

  virtual std::vector<Monitor> monitors() const = 0;
  virtual Result<PixelPoint> cursor_position() const = 0;

  // Told of every event of our windows before the page hears of it.
  virtual void on_event(const std::string& label, WindowEvent event) {}
};

}  // namespace corvane
