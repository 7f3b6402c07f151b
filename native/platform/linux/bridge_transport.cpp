#include "platform/linux/bridge_transport.h"

#include "common/log.h"
#include "platform/linux/app_url.h"
#include "platform/linux/bridge_message.h"
#include "platform/linux/ui_thread.h"

namespace corvane {

BridgeTransport::BridgeTransport(WebWindows& windows, const CapabilitySet& capabilities,
                                 const PluginRegistry& plugins, CommandHandler commands)
    : windows_(windows), router_(capabilities, plugins, std::move(commands), *this) {}

void BridgeTransport::on_script_message(const std::string& label, WebKitWebView* view, std::string_view text) {
  const bool ours = view != nullptr && windows_.view(label) == view;
  const char* uri = view != nullptr ? webkit_web_view_get_uri(view) : nullptr;
  const std::optional<std::string_view> page =
      uri != nullptr ? std::optional<std::string_view>(uri) : std::nullopt;
  router_.on_message(label, ours, page, text);
}

void BridgeTransport::reply(const std::string& label, const nlohmann::json& id, Result<std::string> reply) {
  std::string script = bridge_reply_script(id, reply);
  run_on_ui([this, label, script = std::move(script)] { deliver(label, script); });
}

void BridgeTransport::emit(const std::string& event, const std::string& payload_json,
                           const std::optional<std::string>& target) {
  auto script = bridge_event_script(event, payload_json, target);
  if (!script) {
    log_line("[shell] event " + event + " dropped: " + script.error());
    return;
  }
  run_on_ui([this, target, script = std::move(script).value()] {
    if (target) {
      deliver(*target, script);
      return;
    }
    for (const std::string& label : windows_.labels()) deliver(label, script);
  });
}

void BridgeTransport::deliver(const std::string& label, const std::string& script) {
  WebKitWebView* view = windows_.view(label);
  if (view == nullptr) return;
  // Deliveries are for our own pages only; a window that shows anything else
  // (it cannot navigate away, but the check is cheap) gets nothing.
  const char* uri = webkit_web_view_get_uri(view);
  if (uri == nullptr || !is_app_origin(uri)) return;
  webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                      nullptr, nullptr, nullptr, nullptr);
}

}  // namespace corvane
