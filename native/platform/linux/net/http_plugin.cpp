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
  auto base64 = args.find("dataBase64");
  if (base64 != args.end() && !base64->is_null()) {
    if (it != args.end() && !it->is_null()) {
      return make_error(bridge_args::invalid("dataBase64", command, "given together with `data`"));
    }
    std::optional<std::string> bytes = base64->is_string() ? decode_base64(base64->get_ref<const std::string&>())
                                                            : std::nullopt;
    if (!bytes) return make_error(bridge_args::invalid("dataBase64", command, "expected Base64 text"));
    return bytes;
  }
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

std::string fetch_send_reply(const HttpResponseHead& head, std::optional<uint64_t> request_id,
                             const BodyPiece* piece) {
  json headers = json::array();
  for (const auto& [name, value] : head.headers) headers.push_back(json::array({name, value}));
  json reply = {{"status", head.status},
                {"statusText", head.status_text},
                {"url", head.url},
                {"headers", std::move(headers)},
                {"bodyId", head.body_id}};
  if (request_id) reply["requestId"] = *request_id;
  if (piece) reply["piece"] = {{"bytes", encode_base64(piece->bytes)}, {"end", piece->end}};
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
  auto send = call.args.find("send");
  if (send != call.args.end() && !send->is_null() && !send->is_boolean()) {
    return call.respond(make_error(bridge_args::invalid("send", full_name(call), "expected true or false")));
  }
  const bool sends = send != call.args.end() && send->is_boolean() && send->get<bool>();
  auto read = call.args.find("read");
  const bool reads = read != call.args.end() && !read->is_null();
  if (reads && (*read != "base64" || !sends)) {
    return call.respond(make_error(bridge_args::invalid("read", full_name(call), "expected \"base64\" with `send: true`")));
  }
  auto id = client_->open(std::move(request).value());
  if (!id) return call.respond(std::move(id).take_error());
  if (!sends) return call.respond(std::to_string(*id));
  // Opened and sent in one crossing of the bridge: the answer is fetch_send's,
  // and with `read` it waits for the body's first bytes too, so that a body
  // that comes whole crosses with its head.
  HttpClient* client = client_.get();
  client_->send(*id, [client, reads, respond = std::move(call.respond),
                      request_id = *id](Result<HttpResponseHead> head) mutable {
    if (!head) return respond(std::move(head).take_error());
    if (!reads || is_bodiless_status(head->status)) return respond(fetch_send_reply(*head, request_id));
    const uint64_t body_id = head->body_id;
    client->read_body_piece(body_id, [respond = std::move(respond), head = std::move(head).value(),
                                      request_id](Result<BodyPiece> piece) {
      if (!piece) return respond(std::move(piece).take_error());
      respond(fetch_send_reply(head, request_id, &*piece));
    });
  });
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
  auto encoding = call.args.find("encoding");
  if (encoding != call.args.end() && !encoding->is_null()) {
    if (*encoding != "base64") {
      return call.respond(make_error(bridge_args::invalid("encoding", full_name(call), "expected \"base64\"")));
    }
    client_->read_body_piece(*id, [respond = std::move(call.respond)](Result<BodyPiece> piece) {
      if (!piece) return respond(std::move(piece).take_error());
      respond(base64_piece_json(piece->bytes, piece->end));
    });
    return;
  }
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
