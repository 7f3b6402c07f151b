// The plugins of the window half of the shell: windows and web views
// (`window`, `webview`), `opener`, `dialog`, `fs`, `path` and `process`. They are
// registered by name before the window system exists and attached to it once,
// on the UI thread, before the first window opens; a command that arrives
// before that is refused. The argument and reply shapes are written at the top
// of each plugin's header.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/linux/app_config.h"
#include "platform/linux/capabilities.h"
#include "platform/linux/plugins/dialog_plugin.h"
#include "platform/linux/plugins/fs_plugin.h"
#include "platform/linux/plugins/opener_plugin.h"
#include "platform/linux/plugins/path_plugin.h"
#include "platform/linux/plugins/process_plugin.h"
#include "platform/linux/plugins/scope.h"
#include "platform/linux/plugins/window_plugin.h"

namespace corvane {

struct UiPluginSetup {
  const AppConfig& config;
  const CapabilitySet& capabilities;
  WindowBackend& windows;
  DialogBackend& dialogs;
  EventEmitter emit;
  UriLauncher launch;
  Restarter restart;
  // The private temporary folder ("$TEMP"), or none when it could not be made.
  std::optional<std::filesystem::path> temp_dir;
};

class UiPlugins {
 public:
  UiPlugins() : dialog_(files_), fs_(files_), path_(files_) {}
  UiPlugins(const UiPlugins&) = delete;
  UiPlugins& operator=(const UiPlugins&) = delete;

  // The slot of plugin `name` when it is one of these, else none.
  std::optional<PluginSlot> slot_for(std::string_view name);

  void attach(const UiPluginSetup& setup);

  // UI thread: a window system event, for the page's notifications.
  void on_window_event(const std::string& label, WindowEvent event) { window_.on_window_event(label, event); }

  const FileScope& files() const { return files_; }

 private:
  FileScope files_;
  WindowPlugin window_;
  OpenerPlugin opener_;
  DialogPlugin dialog_;
  FsPlugin fs_;
  PathPlugin path_;
  ProcessPlugin process_;
};

// The private temporary folder of this user for the program `identifier`,
// made when missing; none (with a diagnostic line) when it cannot be.
std::optional<std::filesystem::path> make_private_temp_dir(const std::string& identifier);

}  // namespace corvane
