// The network half of the shell's services, as the program registers them:
// the `http` plugin (the HTTP bridge), the `updater` plugin, the `resources`
// plugin that releases update handles, and the credential store's own
// commands in front of the program's dispatcher. The slots exist before the
// application context does; attach() starts the services once, on the UI
// thread, before the first window opens, and a command that comes earlier is
// refused. stop() ends their threads; call it after the event loop, before
// the bridge transport goes. Argument and reply shapes are written at the top
// of http_plugin.h, updater_plugin.h and credential_commands.h.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "common/result.h"
#include "platform/linux/app_config.h"
#include "platform/linux/credentials/credential_commands.h"
#include "platform/linux/net/http_plugin.h"
#include "platform/linux/net/updater_plugin.h"
#include "platform/linux/plugin_registry.h"

namespace corvane {

struct NetPluginSetup {
  const AppConfig& config;
  // The per-user application data folder, for the cookie jar; none keeps
  // cookies for this run only.
  std::optional<std::filesystem::path> app_data_dir;
  WindowEventSender send;
  // Empty: exec_program with the arguments the program was started with.
  ProgramRestarter restart;
};

// The HTTP allow-list of this build (development builds keep the plain-HTTP
// rows of the service double).
std::vector<std::string> http_allow_list(const AppConfig& config);

class NetPlugins {
 public:
  NetPlugins() = default;
  NetPlugins(const NetPlugins&) = delete;
  NetPlugins& operator=(const NetPlugins&) = delete;
  ~NetPlugins() { stop(); }

  // The slot of plugin `name` when it is one of these, else none.
  std::optional<PluginSlot> slot_for(std::string_view name);

  // The program's command handler with the credential commands in front of `next`.
  std::function<bool(CommandCall)> commands(std::function<bool(CommandCall)> next);

  Status attach(const NetPluginSetup& setup);
  void stop();

 private:
  HttpPlugin http_;
  UpdaterPlugin updater_;
  std::unique_ptr<CredentialCommands> credentials_;
};

}  // namespace corvane
