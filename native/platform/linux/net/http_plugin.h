// The `http` plugin: the front end's HTTP client bridge (http_client.h), the
// one road of its REST requests and feeds. Shapes (bytes travel as JSON lists
// of numbers 0..255, or as Base64 text where a caller asks for that):
//
//   plugin:http|fetch {method: string, url: string, headers: [[name, value]], data: bytes | null,
//                      dataBase64?: string, send?: boolean, read?: "base64"}
//       -> request id (number); fails when the URL is outside the allow-list.
//       `dataBase64` carries the body instead of `data`. With `send: true` the
//       request is sent at once and the answer is fetch_send's, with its
//       `requestId` beside the rest: one crossing of the bridge instead of two.
//       With `read: "base64"` too, the answer waits for the body's first
//       bytes and carries them as `piece`, what fetch_read_body with
//       `encoding: "base64"` would have answered first (none for the
//       statuses without a body); a failure of that read fails the call.
//   plugin:http|fetch_send {requestId: number}
//       -> {status: number, statusText: string, url: string (after redirects),
//           headers: [[name, value]], bodyId: number}
//       fails on a transport failure (connection, name resolution, TLS, a
//       redirect outside the allow-list)
//   plugin:http|fetch_read_body {bodyId: number, encoding?: "base64"}
//       -> bytes whose last element is a flag: 0 after the chunk's bytes, or the
//          one element [1] once the body has ended. Not readable for statuses
//          101, 103, 204, 205 and 304.
//       With `encoding: "base64"`: {bytes: Base64 text, end: boolean}, the end
//       told with the last bytes, so a body that has come whole by the first
//       read takes that one read.
//   plugin:http|fetch_cancel {requestId: number} -> null
//   plugin:http|fetch_cancel_body {bodyId: number} -> null
//
// Commands arrive on the UI thread and never wait there; answers come from
// the client's network thread. Neither bodies nor header values are logged.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/linux/net/http_client.h"
#include "platform/linux/plugin_registry.h"

namespace corvane {

class HttpPlugin {
 public:
  // UI thread, once, before the first window opens.
  void attach(std::unique_ptr<HttpClient> client) { client_ = std::move(client); }
  // Stops the client; later commands are refused.
  void stop() { client_.reset(); }

  // The slot's commands use this object, which must outlive the registry's use.
  PluginSlot slot();

 private:
  void fetch(CommandCall call);
  void fetch_send(CommandCall call);
  void fetch_read_body(CommandCall call);
  void fetch_cancel(CommandCall call);
  void fetch_cancel_body(CommandCall call);

  std::unique_ptr<HttpClient> client_;
};

// The request that plugin:http|fetch describes; `command` names the call in errors.
Result<HttpRequest> read_fetch_args(const nlohmann::json& args, std::string_view command);

// The reply of plugin:http|fetch_send; with the request's id for a fetch that
// sends, and the body's first piece for one that reads.
std::string fetch_send_reply(const HttpResponseHead& head,
                             std::optional<uint64_t> request_id = std::nullopt,
                             const BodyPiece* piece = nullptr);

}  // namespace corvane
