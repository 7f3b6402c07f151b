#include "platform/linux/plugins/ui_plugins.h"

#include <cstdlib>

#include "common/log.h"
#include "platform/linux/plugins/private_temp_dir.h"

namespace corvane {

std::optional<PluginSlot> UiPlugins::slot_for(std::string_view name) {
  if (name == "window") return window_.window_slot();
  if (name == "webview") return window_.webview_slot();
  if (name == "opener") return opener_.slot();
  if (name == "dialog") return dialog_.slot();
  if (name == "fs") return fs_.slot();
  if (name == "path") return path_.slot();
  if (name == "process") return process_.slot();
  return std::nullopt;
}

void UiPlugins::attach(const UiPluginSetup& setup) {
  files_.set_patterns(setup.config.fs_scope);
  if (setup.temp_dir) files_.set_temp_dir(*setup.temp_dir);
  window_.attach(setup.windows, setup.capabilities, setup.emit);
  opener_.attach(setup.config.open_url_scope, setup.config.open_path_scope, setup.temp_dir, setup.launch);
  dialog_.attach(setup.dialogs);
  process_.attach(setup.restart);
}

std::optional<std::filesystem::path> make_private_temp_dir(const std::string& identifier) {
  auto dir = private_temp_dir_for(std::getenv("XDG_RUNTIME_DIR"), std::getenv("XDG_CACHE_HOME"),
                                  std::getenv("HOME"), identifier);
  if (dir) dir = ensure_private_temp_dir(*dir);
  if (!dir) {
    log_line("[shell] no private temporary folder, files can only be written where the user picks: " +
             dir.error());
    return std::nullopt;
  }
  return *dir;
}

}  // namespace corvane
