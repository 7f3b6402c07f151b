// The `window` and `webview` plugins: the front end shapes and reads its
// windows and creates the dashboard window. Every window command works on the
// calling window, or on the window named by the optional `label` argument;
// a label that no capability names, or that no open window has, is refused.
// Positions and sizes are physical pixels unless `unit` says "logical".
//
//   plugin:window|hide, show, close, minimize, toggle_maximize, center,
//                 set_focus, start_dragging         {label?} -> null
//   plugin:window|set_decorations, set_always_on_top, set_skip_taskbar,
//                 set_resizable                      {label?, value: bool} -> null
//   plugin:window|set_title                          {label?, value: string} -> null
//   plugin:window|set_size     {label?, width, height, unit?: "logical" | "physical"} -> null
//                              (unit defaults to "logical")
//   plugin:window|set_position {label?, x, y} -> null
//   plugin:window|scale_factor                       {label?} -> number
//   plugin:window|inner_size, outer_size             {label?} -> {width, height}
//   plugin:window|outer_position                     {label?} -> {x, y}
//   plugin:window|is_maximized, is_minimized, is_focused {label?} -> bool
//   plugin:window|current_monitor                    {label?} -> Monitor | null
//   plugin:window|monitor_from_point {x, y} -> Monitor | null (null off every monitor)
//   plugin:window|cursor_position    {} -> {x, y}
//   plugin:window|get_all_windows    {} -> [label, ...] (looking a window up by label)
//     Monitor = {name, scaleFactor, position: {x, y}, size: {width, height}}
//   plugin:webview|create_webview_window {label, url, title?, width, height,
//     minWidth?, minHeight?, center?, backgroundColor?, decorations?, resizable?}
//     -> null at once; then the event "created" {label} or "error" {label, error},
//     addressed to the calling window. `url` is a page of the embedded front
//     end ("/?window=dashboard"), sizes are logical pixels.
//
// Window notifications, addressed to the window they concern: "moved" {x, y}
// (outer position), "resized" {width, height} (inner size), "focus" {focused}.
//
// Commands and notifications run on the UI thread. The plugin is registered
// before the window system exists and attached to it once, before the first
// window opens.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/result.h"
#include "lib/window_events.h"
#include "platform/linux/capabilities.h"
#include "platform/linux/plugin_registry.h"
#include "platform/linux/plugins/window_backend.h"

namespace corvane {

// Sends an event to every window, or only to `target`.
using EventEmitter = std::function<void(const std::string& event, const std::string& payload_json,
                                        const std::optional<std::string>& target)>;

class WindowPlugin {
 public:
  void attach(WindowBackend& backend, const CapabilitySet& capabilities, EventEmitter emit);

  PluginSlot window_slot();
  PluginSlot webview_slot();

  // Turns the window system's events into the page's notifications.
  void on_window_event(const std::string& label, WindowEvent event);

 private:
  Result<std::string> window_command(const CommandCall& call);
  Result<WindowConfig> read_window_spec(const CommandCall& call) const;
  void create_webview_window(const CommandCall& call);
  Result<std::string> target_label(const CommandCall& call) const;

  WindowBackend* backend_ = nullptr;
  const CapabilitySet* capabilities_ = nullptr;
  EventEmitter emit_;
};

}  // namespace corvane
