#include "platform/linux/bridge_message.h"

#include <cctype>

#include "common/json_parse.h"
#include "platform/linux/app_url.h"
#include "platform/linux/plugins/page_calls.h"

namespace corvane {
namespace {

using nlohmann::json;

// Escapes every non-ASCII character and replaces invalid UTF-8 (window titles
// are not always valid), so the script text is plain ASCII.
std::string to_script_json(const json& value) {
  return value.dump(-1, ' ', true, json::error_handler_t::replace);
}

std::string deliver(const json& message) {
  return "window.__corvaneBridge.deliver(" + to_script_json(message) + ");";
}

// Replies to the plugins' page scripts bypass the front end's bridge module.
std::string deliver_reply(const json& id, const json& message) {
  if (!is_page_call_id(id)) return deliver(message);
  return std::string("if (") + kPageCallsObject + ") " + kPageCallsObject + ".deliver(" + to_script_json(message) +
         ");";
}

// The id of a message too large to parse: JSON.stringify writes `{"id":N,...`
// first, so a number right after that prefix is the caller's id.
std::optional<json> leading_id(std::string_view text) {
  constexpr std::string_view kPrefix = "{\"id\":";
  if (text.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  size_t end = kPrefix.size();
  while (end < text.size() && end < kPrefix.size() + 24 &&
         (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-' || text[end] == '.' ||
          text[end] == 'e' || text[end] == 'E' || text[end] == '+')) {
    ++end;
  }
  if (end == kPrefix.size() || end >= text.size() || text[end] != ',') return std::nullopt;
  json id = json::parse(text.substr(kPrefix.size(), end - kPrefix.size()), nullptr, false);
  if (id.is_discarded() || !id.is_number()) return std::nullopt;
  return id;
}

}  // namespace

std::variant<BridgeRequest, BridgeRefusal> parse_bridge_message(std::string_view text) {
  if (text.size() > kMaxBridgeMessageBytes) {
    return BridgeRefusal{leading_id(text), "message too large: " + std::to_string(text.size()) +
                                               " bytes (the limit is " +
                                               std::to_string(kMaxBridgeMessageBytes) + ")"};
  }
  auto parsed = parse_json(text);
  if (!parsed && is_json_too_deep(parsed.error())) {
    return BridgeRefusal{leading_id(text), "invalid bridge message: " + parsed.error()};
  }
  if (!parsed || !parsed->is_object()) {
    return BridgeRefusal{leading_id(text), "invalid bridge message: not a JSON object"};
  }
  json& doc = *parsed;
  auto id = doc.find("id");
  if (id == doc.end() || !id->is_number()) {
    return BridgeRefusal{std::nullopt, "invalid bridge message: `id` must be a number"};
  }
  auto cmd = doc.find("cmd");
  if (cmd == doc.end() || !cmd->is_string()) {
    return BridgeRefusal{*id, "invalid bridge message: `cmd` must be a string"};
  }
  json args = json::object();
  if (auto a = doc.find("args"); a != doc.end() && !a->is_null()) {
    if (!a->is_object()) return BridgeRefusal{*id, "invalid bridge message: `args` must be an object"};
    args = std::move(*a);
  }
  return BridgeRequest{*id, cmd->get<std::string>(), std::move(args)};
}

bool bridge_peer_allowed(bool is_our_window, std::optional<std::string_view> page_uri) {
  return is_our_window && page_uri.has_value() && is_app_origin(*page_uri);
}

std::string bridge_bootstrap_script(std::string_view label) {
  return "window.__corvaneBridge = window.__corvaneBridge || { label: " + to_script_json(std::string(label)) +
         ", queue: [], deliver(m) { this.queue.push(m); } };";
}

std::string bridge_reply_script(const json& id, const Result<std::string>& reply) {
  json message = {{"kind", "reply"}, {"id", id}};
  if (!reply) {
    message["ok"] = false;
    message["value"] = reply.error();
    return deliver_reply(id, message);
  }
  json value = json::parse(reply.value(), nullptr, false);
  if (value.is_discarded()) {
    message["ok"] = false;
    message["value"] = "the command's reply is not valid JSON";
    return deliver_reply(id, message);
  }
  message["ok"] = true;
  message["value"] = std::move(value);
  return deliver_reply(id, message);
}

Result<std::string> bridge_event_script(std::string_view event, std::string_view payload_json,
                                        const std::optional<std::string>& target) {
  json payload = json::parse(payload_json, nullptr, false);
  if (payload.is_discarded()) return make_error("event payload is not valid JSON");
  json message = {{"kind", "event"}, {"event", std::string(event)}, {"payload", std::move(payload)}};
  message["target"] = target ? json(*target) : json(nullptr);
  return deliver(message);
}

}  // namespace corvane
