#include "platform/linux/net/http_plugin.h"

#include "platform/linux/net/bridge_args.h"
#include "platform/linux/net/body_chunks.h"

namespace corvane {
namespace {

using nlohmann::json;

constexpr const char* kPlugin = "plugin:http|";

std::string full_name(const CommandCall& call) { return kPlugin + call.name; }

Result<HeaderList> read_headers(const json& args, std::string_view command) {
  HeaderList out;
  auto it = args.find("headers");
  if (it == args.end() || it->is_null()) return out;
  if (!it->is_array()) return make_error(bridge_args::invalid("headers", command, "expected a list of [name, value]"));
  for (const json& pair : *it) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      return make_error(bridge_args::invalid("headers", command, "expected a list of [name, value]"));
    }
    out.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
  }
  return out;
}

Result<std::optional<std::string>> read_bytes(const json& args, std::string_view command) {
  auto it = args.find("data");
  if (it == args.end() || it->is_null()) return std::optional<std::string>();
  if (!it->is_array()) return make_error(bridge_args::invalid("data", command, "expected a list of bytes"));
  std::string out;
  out.reserve(it->size());
  for (const json& b : *it) {
    if (!b.is_number_integer() || b.get<int64_t>() < 0 || b.get<int64_t>() > 255) {
      return make_error(bridge_args::invalid("data", command, "expected a list of bytes"));
    }
    out.push_back(static_cast<char>(b.get<int64_t>()));
  }
  return std::optional<std::string>(std::move(out));
}

}  // namespace

Result<HttpRequest> read_fetch_args(const json& args, std::string_view command) {
  HttpRequest out;
  auto method = bridge_args::text(args, "method", command);
  if (!method) return std::move(method).take_error();
  auto url = bridge_args::text(args, "url", command);
  if (!url) return std::move(url).take_error();
  auto headers = read_headers(args, command);
  if (!headers) return std::move(headers).take_error();
  auto body = read_bytes(args, command);
  if (!body) return std::move(body).take_error();
  out.method = std::move(method).value();
  out.url = std::move(url).value();
  out.headers = std::move(headers).value();
  out.body = std::move(body).value();
  return out;
}

std::string fetch_send_reply(const HttpResponseHead& head) {
  json headers = json::array();
  for (const auto& [name, value] : head.headers) headers.push_back(json::array({name, value}));
  const json reply = {{"status", head.status},
                      {"statusText", head.status_text},
                      {"url", head.url},
                      {"headers", std::move(headers)},
                      {"bodyId", head.body_id}};
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

PluginSlot HttpPlugin::slot() {
  PluginSlot slot{"http", {}, {}};
  slot.commands["fetch"] = [this](CommandCall call) { fetch(std::move(call)); };
  slot.commands["fetch_send"] = [this](CommandCall call) { fetch_send(std::move(call)); };
  slot.commands["fetch_read_body"] = [this](CommandCall call) { fetch_read_body(std::move(call)); };
  slot.commands["fetch_cancel"] = [this](CommandCall call) { fetch_cancel(std::move(call)); };
  slot.commands["fetch_cancel_body"] = [this](CommandCall call) { fetch_cancel_body(std::move(call)); };
  return slot;
}

void HttpPlugin::fetch(CommandCall call) {
  if (!client_) return call.respond(make_error("the HTTP bridge is not running"));
  auto request = read_fetch_args(call.args, full_name(call));
  if (!request) return call.respond(std::move(request).take_error());
  auto id = client_->open(std::move(request).value());
  if (!id) return call.respond(std::move(id).take_error());
  call.respond(std::to_string(*id));
}

void HttpPlugin::fetch_send(CommandCall call) {
  if (!client_) return call.respond(make_error("the HTTP bridge is not running"));
  auto id = bridge_args::id(call.args, "requestId", full_name(call));
  if (!id) return call.respond(std::move(id).take_error());
  client_->send(*id, [respond = std::move(call.respond)](Result<HttpResponseHead> head) {
    if (!head) return respond(std::move(head).take_error());
    respond(fetch_send_reply(*head));
  });
}

void HttpPlugin::fetch_read_body(CommandCall call) {
  if (!client_) return call.respond(make_error("the HTTP bridge is not running"));
  auto id = bridge_args::id(call.args, "bodyId", full_name(call));
  if (!id) return call.respond(std::move(id).take_error());
  client_->read_body(*id, [respond = std::move(call.respond)](Result<std::string> chunk) {
    if (!chunk) return respond(std::move(chunk).take_error());
    respond(bytes_json(*chunk));
  });
}

void HttpPlugin::fetch_cancel(CommandCall call) {
  if (!client_) return call.respond(make_error("the HTTP bridge is not running"));
  auto id = bridge_args::id(call.args, "requestId", full_name(call));
  if (!id) return call.respond(std::move(id).take_error());
  if (Status s = client_->cancel(*id); !s) return call.respond(std::move(s).take_error());
  call.respond(std::string("null"));
}

void HttpPlugin::fetch_cancel_body(CommandCall call) {
  if (!client_) return call.respond(make_error("the HTTP bridge is not running"));
  auto id = bridge_args::id(call.args, "bodyId", full_name(call));
  if (!id) return call.respond(std::move(id).take_error());
  if (Status s = client_->cancel_body(*id); !s) return call.respond(std::move(s).take_error());
  call.respond(std::string("null"));
}

}  // namespace corvane
