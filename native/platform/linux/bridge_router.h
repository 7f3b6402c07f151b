// Routes one bridge message from a window to whoever answers it: the shell's
// own event commands (`plugin:event|emit`, `plugin:event|emit_to`, and
// `plugin:event|listen` and `plugin:event|unlisten`, by which a page asks for
// the events sent only on request, see event_interest.h), the plugin registry
// (other `plugin:` names, when the capability set grants them to the window)
// or the command dispatcher (every other name). Refuses messages from pages
// that are not ours. Runs on the UI thread; answers may come later from any
// thread through the outlet.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "lib/dispatcher.h"
#include "platform/linux/capabilities.h"
#include "platform/linux/event_interest.h"
#include "platform/linux/plugin_registry.h"

namespace corvane {

// What the router needs of the transport. Both methods are safe from any thread.
class BridgeOutlet {
 public:
  virtual ~BridgeOutlet() = default;
  // Delivers the answer to call `id` of window `label`.
  virtual void reply(const std::string& label, const nlohmann::json& id, Result<std::string> reply) = 0;
  // Delivers an event to every window, or only to `target` when given.
  virtual void emit(const std::string& event, const std::string& payload_json,
                    const std::optional<std::string>& target) = 0;
};

// The program's own commands: true when the name is known (the call is then
// answered), false otherwise. The dispatcher's `invoke` in the program.
using CommandHandler = std::function<bool(CommandCall)>;

class BridgeRouter {
 public:
  BridgeRouter(const CapabilitySet& capabilities, const PluginRegistry& plugins, CommandHandler commands,
               BridgeOutlet& outlet)
      : capabilities_(capabilities), plugins_(plugins), commands_(std::move(commands)), outlet_(outlet) {}

  // One message `text` from window `label`; `is_our_window` and `page_uri`
  // (the sending view's current page) decide whether it is taken at all.
  void on_message(const std::string& label, bool is_our_window, std::optional<std::string_view> page_uri,
                  std::string_view text);

  // UI thread: the page of window `label` is gone (a new document, its web
  // process ended, the window closed); what it asked to hear goes with it.
  void page_gone(const std::string& label) { interest_.forget(label); }

  // The refusal of a plugin command that the window's capabilities do not grant.
  static std::string command_not_allowed(const std::string& name, const std::string& label);

 private:
  void route(const std::string& label, const nlohmann::json& id, std::string cmd, nlohmann::json args);
  Result<std::string> event_command(const std::string& label, const std::string& command,
                                    const std::string& full_name, const nlohmann::json& args);

  const CapabilitySet& capabilities_;
  const PluginRegistry& plugins_;
  CommandHandler commands_;
  BridgeOutlet& outlet_;
  EventInterest interest_;
};

}  // namespace corvane
