// The window back end on GTK 3 under X11: our windows of WebWindows, shaped
// through GTK, measured in physical pixels (GDK's units times the window's
// scale factor). It remembers each window's size rules, since a window that is
// not resizable is held at its size by geometry hints. UI thread only.
#pragma once

#include <map>
#include <string>

#include "platform/linux/app_config.h"
#include "platform/linux/plugins/window_backend.h"
#include "platform/linux/web_windows.h"

namespace corvane {

class GtkWindowBackend final : public WindowBackend {
 public:
  GtkWindowBackend(WebWindows& windows, const AppConfig& config) : windows_(windows), config_(config) {}

  std::vector<std::string> labels() const override;
  Status open(const WindowConfig& spec) override;
  Status act(const std::string& label, WindowAction action) override;
  Status set_switch(const std::string& label, WindowSwitch which, bool on) override;
  Status set_title(const std::string& label, const std::string& title) override;
  Status set_size(const std::string& label, const RequestedSize& size) override;
  Status set_position(const std::string& label, const PixelPoint& position) override;
  Result<bool> query(const std::string& label, WindowQuery which) const override;
  Result<double> scale_factor(const std::string& label) const override;
  Result<PixelSize> inner_size(const std::string& label) const override;
  Result<PixelRect> outer_rect(const std::string& label) const override;
  std::vector<Monitor> monitors() const override;
  Result<PixelPoint> cursor_position() const override;
  void on_event(const std::string& label, WindowEvent event) override;

 private:
  Result<GtkWindow*> find(const std::string& label) const;
  SizeRules& rules(const std::string& label, GtkWindow* window);
  void apply_rules(GtkWindow* window, const SizeRules& rules);
  Status centre(const std::string& label, GtkWindow* window);

  WebWindows& windows_;
  const AppConfig& config_;
  std::map<std::string, SizeRules, std::less<>> rules_;
  // Sizes asked for that the window manager has not confirmed yet (logical).
  std::map<std::string, PixelSize, std::less<>> pending_sizes_;
};

}  // namespace corvane
