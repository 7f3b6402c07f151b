// The wire form of the command bridge between a page and the native side.
//
// Page -> native: postMessage(JSON.stringify({ id, cmd, args })) on the
// `corvane` message handler. Native -> page: scripts that call
// window.__corvaneBridge.deliver({ kind: "reply", id, ok, value }) and
// deliver({ kind: "event", event, payload, target }). Every page of our
// windows starts with the bootstrap below, which queues deliveries until the
// page's bridge module takes over. Replies to negative ids, which only the
// plugins' page scripts use, go to their own receiver (plugins/page_calls.h).
// Pure functions; any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane {

// Larger messages are refused unread.
inline constexpr std::size_t kMaxBridgeMessageBytes = 8 * 1024 * 1024;

// The message handler's name: window.webkit.messageHandlers.corvane.
inline constexpr const char* kBridgeHandlerName = "corvane";

struct BridgeRequest {
  nlohmann::json id;  // a number, echoed in the reply
  std::string cmd;
  nlohmann::json args;  // always an object
};

struct BridgeRefusal {
  std::optional<nlohmann::json> id;  // where the error reply goes, when the id could be read
  std::string message;
};

// A message nested deeper than kMaxJsonDepth (common/json_parse.h) is refused
// as a whole, before any of it reaches a command.
std::variant<BridgeRequest, BridgeRefusal> parse_bridge_message(std::string_view text);

// True when a message may be taken from a web view: the view is one of our
// windows and its current page is of our own origin.
bool bridge_peer_allowed(bool is_our_window, std::optional<std::string_view> page_uri);

// The document-start script of every page of window `label`.
std::string bridge_bootstrap_script(std::string_view label);

// The script that delivers a command's answer. A reply that is not valid JSON
// is delivered as an error instead of breaking the page's script.
std::string bridge_reply_script(const nlohmann::json& id, const Result<std::string>& reply);

// The script that delivers an event; an error when `payload_json` is not JSON.
Result<std::string> bridge_event_script(std::string_view event, std::string_view payload_json,
                                        const std::optional<std::string>& target);

}  // namespace corvane
