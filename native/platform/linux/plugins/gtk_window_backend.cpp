#include "platform/linux/plugins/gtk_window_backend.h"

#include <gdk/gdkx.h>
// Xlib's `Status` macro would shadow ours.
#undef Status

#include <cmath>

namespace corvane {
namespace {

double scale_of(GtkWindow* window) { return static_cast<double>(gtk_widget_get_scale_factor(GTK_WIDGET(window))); }

SizeRules rules_of(const WindowConfig& spec) {
  SizeRules r;
  r.resizable = spec.resizable;
  if (spec.min_width) r.min_width = *spec.min_width;
  if (spec.min_height) r.min_height = *spec.min_height;
  r.width = spec.width;
  r.height = spec.height;
  return r;
}

PixelRect logical_outer_rect(GtkWindow* window) {
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  if (gdk != nullptr && gtk_widget_get_realized(GTK_WIDGET(window))) {
    GdkRectangle r{};
    gdk_window_get_frame_extents(gdk, &r);
    return PixelRect{{r.x, r.y}, {r.width, r.height}};
  }
  int x = 0, y = 0, w = 0, h = 0;
  gtk_window_get_position(window, &x, &y);
  gtk_window_get_size(window, &w, &h);
  return PixelRect{{x, y}, {w, h}};
}

PixelRect physical(const PixelRect& r, double scale) {
  return PixelRect{{to_physical(static_cast<double>(r.origin.x), scale), to_physical(static_cast<double>(r.origin.y), scale)},
                   {to_physical(static_cast<double>(r.size.width), scale), to_physical(static_cast<double>(r.size.height), scale)}};
}

guint32 server_time(GtkWindow* window) {
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  if (gdk != nullptr && GDK_IS_X11_WINDOW(gdk)) return gdk_x11_get_server_time(gdk);
  return GDK_CURRENT_TIME;
}

}  // namespace

std::vector<std::string> GtkWindowBackend::labels() const { return windows_.labels(); }

Result<GtkWindow*> GtkWindowBackend::find(const std::string& label) const {
  GtkWindow* window = windows_.window(label);
  if (window == nullptr) return make_error("no window labelled `" + label + "` is open");
  return window;
}

SizeRules& GtkWindowBackend::rules(const std::string& label, GtkWindow* window) {
  auto it = rules_.find(label);
  if (it != rules_.end()) return it->second;
  SizeRules r;
  if (const WindowConfig* spec = config_.window(label)) {
    r = rules_of(*spec);
  } else {
    int w = 0, h = 0;
    gtk_window_get_size(window, &w, &h);
    r.width = w;
    r.height = h;
  }
  return rules_.emplace(label, r).first->second;
}

void GtkWindowBackend::apply_rules(GtkWindow* window, const SizeRules& rules) {
  const SizeHints hints = size_hints(rules);
  GdkGeometry geometry{};
  int mask = 0;
  if (hints.min) {
    geometry.min_width = static_cast<int>(hints.min->width);
    geometry.min_height = static_cast<int>(hints.min->height);
    mask |= GDK_HINT_MIN_SIZE;
  }
  if (hints.max) {
    geometry.max_width = static_cast<int>(hints.max->width);
    geometry.max_height = static_cast<int>(hints.max->height);
    mask |= GDK_HINT_MAX_SIZE;
  }
  gtk_window_set_geometry_hints(window, nullptr, &geometry, static_cast<GdkWindowHints>(mask));
}

Status GtkWindowBackend::open(const WindowConfig& spec) {
  auto opened = windows_.open(spec);
  if (!opened) return std::move(opened).take_error();
  rules_[spec.label] = rules_of(spec);
  return {};
}

Status GtkWindowBackend::centre(const std::string& label, GtkWindow* window) {
  GdkDisplay* display = gdk_display_get_default();
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
  GdkMonitor* monitor = gdk != nullptr ? gdk_display_get_monitor_at_window(display, gdk)
                                       : gdk_display_get_primary_monitor(display);
  if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
  if (monitor == nullptr) return make_error("no monitor to centre the window on");
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  PixelRect outer = logical_outer_rect(window);
  // A size asked for just before reaches the window only with the window
  // manager's answer; centre the window as it is about to be.
  // The frame's own border is measured on the server, like the frame itself:
  // the sizes that GTK and GDK keep may lag behind both.
  if (auto asked = pending_sizes_.find(label); asked != pending_sizes_.end() && gdk != nullptr) {
    int client_w = 0, client_h = 0;
    gdk_window_get_geometry(gdk, nullptr, nullptr, &client_w, &client_h);
    outer.size.width = asked->second.width + (outer.size.width - client_w);
    outer.size.height = asked->second.height + (outer.size.height - client_h);
  }
  const PixelPoint at = centred_in(PixelRect{{area.x, area.y}, {area.width, area.height}}, outer.size);
  gtk_window_move(window, static_cast<int>(at.x), static_cast<int>(at.y));
  return {};
}

Status GtkWindowBackend::act(const std::string& label, WindowAction action) {
  auto found = find(label);
  if (!found) return std::move(found).take_error();
  GtkWindow* window = *found;
  switch (action) {
    case WindowAction::kHide:
      gtk_widget_hide(GTK_WIDGET(window));
      return {};
    case WindowAction::kShow:
      gtk_widget_show(GTK_WIDGET(window));
      return {};
    case WindowAction::kClose:
      gtk_window_close(window);
      return {};
    case WindowAction::kMinimize:
      gtk_window_iconify(window);
      return {};
    case WindowAction::kToggleMaximize:
      if (gtk_window_is_maximized(window)) {
        gtk_window_unmaximize(window);
      } else {
        gtk_window_maximize(window);
      }
      return {};
    case WindowAction::kCenter:
      return centre(label, window);
    case WindowAction::kFocus:
      gtk_window_present_with_time(window, server_time(window));
      return {};
    case WindowAction::kStartDragging: {
      GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
      GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
      if (pointer == nullptr) return make_error("no pointer to drag the window with");
      int x = 0, y = 0;
      gdk_device_get_position(pointer, nullptr, &x, &y);
      gtk_window_begin_move_drag(window, 1, x, y, server_time(window));
      return {};
    }
  }
  return {};
}

Status GtkWindowBackend::set_switch(const std::string& label, WindowSwitch which, bool on) {
  auto found = find(label);
  if (!found) return std::move(found).take_error();
  GtkWindow* window = *found;
  switch (which) {
    case WindowSwitch::kDecorations:
      gtk_window_set_decorated(window, on ? TRUE : FALSE);
      return {};
    case WindowSwitch::kAlwaysOnTop:
      gtk_window_set_keep_above(window, on ? TRUE : FALSE);
      return {};
    case WindowSwitch::kSkipTaskbar:
      gtk_window_set_skip_taskbar_hint(window, on ? TRUE : FALSE);
      return {};
    case WindowSwitch::kResizable: {
      SizeRules& r = rules(label, window);
      if (on == r.resizable) return {};
      int w = 0, h = 0;
      gtk_window_get_size(window, &w, &h);
      r.width = w;
      r.height = h;
      r.resizable = on;
      apply_rules(window, r);
      return {};
    }
  }
  return {};
}

Status GtkWindowBackend::set_title(const std::string& label, const std::string& title) {
  auto found = find(label);
  if (!found) return std::move(found).take_error();
  gtk_window_set_title(*found, title.c_str());
  return {};
}

Status GtkWindowBackend::set_size(const std::string& label, const RequestedSize& size) {
  auto found = find(label);
  if (!found) return std::move(found).take_error();
  GtkWindow* window = *found;
  const PixelSize logical = logical_size(size, scale_of(window));
  SizeRules& r = rules(label, window);
  r.width = logical.width;
  r.height = logical.height;
  // The hints first: a window held at its old size would refuse the new one.
  apply_rules(window, r);
  gtk_window_resize(window, static_cast<int>(logical.width), static_cast<int>(logical.height));
  pending_sizes_[label] = logical;
  return {};
}

Status GtkWindowBackend::set_position(const std::string& label, const PixelPoint& position) {
  auto found = find(label);
  if (!found) return std::move(found).take_error();
  const double scale = scale_of(*found);
  gtk_window_move(*found, static_cast<int>(to_logical(static_cast<double>(position.x), scale)),
                  static_cast<int>(to_logical(static_cast<double>(position.y), scale)));
  return {};
}

Result<bool> GtkWindowBackend::query(const std::string& label, WindowQuery which) const {
  auto found = find(label);
  if (!found) return std::move(found).take_error();
  GtkWindow* window = *found;
  switch (which) {
    case WindowQuery::kMaximized:
      return static_cast<bool>(gtk_window_is_maximized(window));
    case WindowQuery::kMinimized: {
      GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window));
      return gdk != nullptr && (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_ICONIFIED) != 0;
    }
    case WindowQuery::kFocused:
      return windows_.focused(label);
  }
  return false;
}

Result<double> GtkWindowBackend::scale_factor(const std::string& label) const {
  auto found = find(label);
  if (!found) return std::move(found).take_error();
  return scale_of(*found);
}

Result<PixelSize> GtkWindowBackend::inner_size(const std::string& label) const {
  auto found = find(label);
  if (!found) return std::move(found).take_error();
  int w = 0, h = 0;
  gtk_window_get_size(*found, &w, &h);
  const double scale = scale_of(*found);
  return PixelSize{to_physical(w, scale), to_physical(h, scale)};
}

Result<PixelRect> GtkWindowBackend::outer_rect(const std::string& label) const {
  auto found = find(label);
  if (!found) return std::move(found).take_error();
  return physical(logical_outer_rect(*found), scale_of(*found));
}

std::vector<Monitor> GtkWindowBackend::monitors() const {
  std::vector<Monitor> out;
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return out;
  const int n = gdk_display_get_n_monitors(display);
  for (int i = 0; i < n; ++i) {
    GdkMonitor* m = gdk_display_get_monitor(display, i);
    if (m == nullptr) continue;
    GdkRectangle g{};
    gdk_monitor_get_geometry(m, &g);
    const double scale = gdk_monitor_get_scale_factor(m);
    const char* model = gdk_monitor_get_model(m);
    Monitor monitor;
    monitor.name = model != nullptr && *model != '\0' ? model : "monitor-" + std::to_string(i);
    monitor.scale_factor = scale;
    monitor.rect = physical(PixelRect{{g.x, g.y}, {g.width, g.height}}, scale);
    out.push_back(std::move(monitor));
  }
  return out;
}

void GtkWindowBackend::on_event(const std::string& label, WindowEvent event) {
  if (event == WindowEvent::kResized || event == WindowEvent::kDestroyed) pending_sizes_.erase(label);
  if (event == WindowEvent::kDestroyed) rules_.erase(label);
}

Result<PixelPoint> GtkWindowBackend::cursor_position() const {
  GdkDisplay* display = gdk_display_get_default();
  GdkSeat* seat = display != nullptr ? gdk_display_get_default_seat(display) : nullptr;
  GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
  if (pointer == nullptr) return make_error("no pointer is known");
  int x = 0, y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, x, y);
  const double scale = monitor != nullptr ? gdk_monitor_get_scale_factor(monitor) : 1.0;
  return PixelPoint{to_physical(x, scale), to_physical(y, scale)};
}

}  // namespace corvane
