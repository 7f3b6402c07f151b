#include "platform/linux/bridge_router.h"

#include <variant>

#include "common/json_read.h"
#include "common/log.h"
#include "platform/linux/bridge_message.h"

namespace corvane {
namespace {

using nlohmann::json;

std::string invalid_args(const std::string& key, const std::string& command, const std::string& message) {
  return "invalid args `" + key + "` for command `" + command + "`: " + message;
}

Result<std::string> text_arg(const json& args, const std::string& key, const std::string& command) {
  auto it = args.find(key);
  if (it == args.end()) return make_error(invalid_args(key, command, json_read::missing_field(key)));
  auto got = json_read::text(*it);
  if (!got) return make_error(invalid_args(key, command, got.error()));
  return std::move(got).value();
}

std::string payload_of(const json& args) {
  auto it = args.find("payload");
  if (it == args.end()) return "null";
  return it->dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string BridgeRouter::command_not_allowed(const std::string& name, const std::string& label) {
  return "command " + name + " is not allowed in window `" + label + "`";
}

void BridgeRouter::on_message(const std::string& label, bool is_our_window,
                              std::optional<std::string_view> page_uri, std::string_view text) {
  if (!bridge_peer_allowed(is_our_window, page_uri)) {
    log_line("[shell] bridge message refused from '" + label + "': not a page of our own");
    return;
  }
  auto parsed = parse_bridge_message(text);
  if (auto* refusal = std::get_if<BridgeRefusal>(&parsed)) {
    if (!refusal->id) {
      log_line("[shell] bridge message from '" + label + "' dropped: " + refusal->message);
      return;
    }
    outlet_.reply(label, *refusal->id, make_error(refusal->message));
    return;
  }
  auto& request = std::get<BridgeRequest>(parsed);
  route(label, request.id, std::move(request.cmd), std::move(request.args));
}

void BridgeRouter::route(const std::string& label, const json& id, std::string cmd, json args) {
  BridgeOutlet& outlet = outlet_;
  Responder respond = [&outlet, label, id](Result<std::string> reply) {
    outlet.reply(label, id, std::move(reply));
  };

  const auto plugin = split_plugin_command(cmd);
  if (!plugin) {
    if (cmd.rfind("plugin:", 0) == 0) {
      respond(make_error(Dispatcher::command_not_found(cmd)));
      return;
    }
    const std::string name = cmd;
    if (!commands_(CommandCall{std::move(cmd), std::move(args), label, respond})) {
      respond(make_error(Dispatcher::command_not_found(name)));
    }
    return;
  }

  if (!capabilities_.allows(label, plugin->plugin, plugin->command)) {
    respond(make_error(command_not_allowed(cmd, label)));
    return;
  }
  if (plugin->plugin == "event" && (plugin->command == "emit" || plugin->command == "emit_to" ||
                                     plugin->command == "listen" || plugin->command == "unlisten")) {
    respond(event_command(label, plugin->command, cmd, args));
    return;
  }
  const std::string name = cmd;
  if (!plugins_.invoke(CommandCall{std::move(cmd), std::move(args), label, respond})) {
    respond(make_error(Dispatcher::command_not_found(name)));
  }
}

Result<std::string> BridgeRouter::event_command(const std::string& label, const std::string& command,
                                                const std::string& full_name, const json& args) {
  std::optional<std::string> target;
  if (command == "emit_to") {
    auto got = text_arg(args, "target", full_name);
    if (!got) return std::move(got).take_error();
    target = std::move(got).value();
  }
  auto event = text_arg(args, "event", full_name);
  if (!event) return std::move(event).take_error();
  if (command == "listen") {
    // A page that starts to listen hears the last one sent, once, before
    // the answer to its request.
    if (interest_.listen(label, *event)) {
      if (auto last = interest_.kept(*event)) outlet_.emit(*event, *last, label);
    }
    return std::string("null");
  }
  if (command == "unlisten") {
    interest_.unlisten(label, *event);
    return std::string("null");
  }
  if (!EventInterest::on_request(*event)) {
    outlet_.emit(*event, payload_of(args), target);
    return std::string("null");
  }
  // Sent on request only: each window that asked gets it addressed to itself.
  if (target) {
    if (interest_.hears(*target, *event)) outlet_.emit(*event, payload_of(args), target);
    return std::string("null");
  }
  std::string payload = payload_of(args);
  for (const std::string& listener : interest_.listeners(*event)) outlet_.emit(*event, payload, listener);
  interest_.keep(label, *event, std::move(payload));
  return std::string("null");
}

}  // namespace corvane
