// The window shell's plugins as the bridge sees them: named slots, registered
// in a fixed order before the event loop starts, that answer the front end's
// `plugin:<name>|<command>` calls and contribute scripts installed at document
// start in every page. Registration happens on the main thread before any
// window exists; afterwards the registry is only read, on the UI thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "lib/dispatcher.h"

namespace corvane {

// One plugin command's body. `call.name` is the command's own name
// ("open_url"); the call must be answered exactly once, now or later.
using PluginCommand = std::function<void(CommandCall call)>;

struct PluginSlot {
  std::string name;
  std::string page_script;  // empty when the plugin installs none
  std::map<std::string, PluginCommand, std::less<>> commands;
};

struct PluginCommandName {
  std::string plugin;
  std::string command;
};

// Splits "plugin:<name>|<command>"; none for any other form.
std::optional<PluginCommandName> split_plugin_command(std::string_view name);

class PluginRegistry {
 public:
  // Fails when a plugin of that name is registered already.
  Status add(PluginSlot slot);

  // Runs the command `call.name` ("plugin:<name>|<command>"); false, leaving
  // the call unanswered, when no plugin has such a command.
  bool invoke(CommandCall call) const;

  // The plugins' page scripts, in registration order.
  std::vector<std::string> page_scripts() const;
  std::vector<std::string> names() const;

 private:
  std::vector<PluginSlot> slots_;
};

}  // namespace corvane
