// The command bridge's transport over WebKit: takes the script messages of
// our windows' pages and routes them (see bridge_router.h), and delivers
// replies and events by evaluating scripts in the pages. Messages arrive on
// the UI thread; reply() and emit() may be called from any thread and are
// carried over to the UI thread before any web view is touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/linux/bridge_router.h"
#include "platform/linux/web_windows.h"

namespace corvane {

class BridgeTransport final : public BridgeOutlet {
 public:
  BridgeTransport(WebWindows& windows, const CapabilitySet& capabilities, const PluginRegistry& plugins,
                  CommandHandler commands);

  // UI thread: one message from the page shown by `view` in window `label`.
  void on_script_message(const std::string& label, WebKitWebView* view, std::string_view text);
  // UI thread: the page of window `label` is gone (see WebWindows::PageListener).
  void page_gone(const std::string& label) { router_.page_gone(label); }

  void reply(const std::string& label, const nlohmann::json& id, Result<std::string> reply) override;
  void emit(const std::string& event, const std::string& payload_json,
            const std::optional<std::string>& target) override;

 private:
  // UI thread: runs `script` in the page of `label` when it is one of ours.
  void deliver(const std::string& label, const std::string& script);

  WebWindows& windows_;
  BridgeRouter router_;
};

}  // namespace corvane
