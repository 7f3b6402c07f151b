// The HTTP client behind the front end's HTTP bridge, on libsoup: a request is
// opened (its address checked against the allow-list), sent, answered with
// its status and headers as soon as they arrive, and its body is then read
// chunk by chunk. Redirects are followed here, hop by hop, each target checked
// against the allow-list again and the session headers dropped when a hop
// leaves the origin (redirect_policy.h). HTTP/1.1 and HTTP/2 over TLS; proxies
// come from the system's GProxyResolver (the GNOME proxy settings, or
// http_proxy, https_proxy and no_proxy in the environment); cookies live in
// one jar shared by all requests and written to a file readable only by the
// user. A connection that does not stand within the connect timeout fails the
// request; once the request is sent, the answer may take as long as it takes.
//
// All transfers run on one network thread of the client's own, with its own
// libsoup session and main context; nothing runs on the GTK main loop. Every
// public method is safe from any thread and never blocks on the network; callbacks
// run on the network thread (or on the caller's, when the answer is known at
// once) and must not call back into the client with a lock of their own held.
// Request bodies and header values are never logged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"
#include "platform/linux/net/body_stream.h"
#include "platform/linux/net/redirect_policy.h"

namespace corvane {

struct HttpRequest {
  std::string method;
  std::string url;
  HeaderList headers;
  std::optional<std::string> body;
};

struct HttpResponseHead {
  long status = 0;
  std::string status_text;
  std::string url;  // where the last hop went
  HeaderList headers;
  uint64_t body_id = 0;
};

struct HttpClientSettings {
  std::vector<std::string> allow;                   // allow-list rows
  std::optional<std::filesystem::path> cookie_jar;  // none: cookies for this run only
  std::optional<std::filesystem::path> ca_file;     // trust this file's certificates instead of the system's
  long connect_timeout_ms = 30000;
};

// Statuses whose answer has no body; their body id is never readable.
bool is_bodiless_status(long status);

class HttpClient {
 public:
  using SendDone = std::function<void(Result<HttpResponseHead>)>;

  // Fails on a malformed allow-list row or when the network thread cannot start.
  static Result<std::unique_ptr<HttpClient>> start(HttpClientSettings settings);
  // Stops the network thread; whatever is still waiting is answered with an error.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Checks the request and keeps it until it is sent; answers its id.
  Result<uint64_t> open(HttpRequest request);
  // Sends an opened request; `done` gets the final response's head, or the
  // transport failure (no connection, name resolution, TLS, a refused redirect).
  void send(uint64_t request_id, SendDone done);
  // The next chunk of a body (body_chunks.h).
  void read_body(uint64_t body_id, BodyStream::Reader reader);
  // The next bytes of a body, the end told with the last of them (BodyStream::read_piece).
  void read_body_piece(uint64_t body_id, BodyStream::PieceReader reader);
  // Abandons a request that has not been answered yet.
  Status cancel(uint64_t request_id);
  // Abandons the rest of a body.
  Status cancel_body(uint64_t body_id);

 private:
  struct Impl;
  explicit HttpClient(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane
