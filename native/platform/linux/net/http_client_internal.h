// The HTTP client's inner record, shared by its public calls (http_client.cpp)
// and the exchanges they start on the network thread (http_client_exchange.cpp).
// Only those two include it.
#pragma once

#include <gio/gio.h>
#include <libsoup/soup.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/linux/net/http_client.h"
#include "platform/linux/net/soup_session.h"
#include "platform/linux/net/url_allow_list.h"

namespace corvane {

// A stream handed from one async step to the next.
using SharedStream = std::shared_ptr<GInputStream>;

struct HttpClient::Impl {
  struct Exchange {
    uint64_t request_id = 0;
    uint64_t body_id = 0;
    Hop hop;
    int redirects = 0;
    bool head_sent = false;
    // Answered in full, failed or abandoned: whatever still comes back for it
    // is only cleaned up.
    bool over = false;
    SendDone done;
    std::shared_ptr<BodyStream> body = std::make_shared<BodyStream>();
    GObjectPtr<GCancellable> cancellable{g_cancellable_new()};
    GObjectPtr<SoupMessage> message;  // the current hop's
    GSource* connect_timer = nullptr;

    ~Exchange() {
      stop_connect_timer();
      if (message) g_signal_handlers_disconnect_by_data(message.get(), this);
    }
    void stop_connect_timer() {
      if (connect_timer == nullptr) return;
      g_source_destroy(connect_timer);
      g_source_unref(connect_timer);
      connect_timer = nullptr;
    }
  };
  using ExchangeRef = std::shared_ptr<Exchange>;

  HttpClientSettings settings;
  UrlAllowList allow;
  GObjectPtr<GTlsDatabase> tls_database;
  // Why the certificate file given could not be read: every request then fails.
  std::optional<std::string> tls_failure;
  GMainContext* context = g_main_context_new();  // the network thread's
  std::thread thread;
  std::atomic<uint64_t> next_id{1};

  std::mutex mutex;  // guards the members below
  std::map<uint64_t, Hop> opened;
  std::set<uint64_t> in_flight;  // sent, head not answered yet
  std::map<uint64_t, std::shared_ptr<BodyStream>> bodies;

  // The body of `body_id` while it can still be read, or null.
  std::shared_ptr<BodyStream> find_body(uint64_t body_id) {
    std::lock_guard lock(mutex);
    auto it = bodies.find(body_id);
    return it != bodies.end() ? it->second : nullptr;
  }

  // Called as each read is answered: a body read to its end is let go.
  void forget_drained(uint64_t body_id, const BodyStream& body) {
    if (!body.drained()) return;
    std::lock_guard lock(mutex);
    bodies.erase(body_id);
  }

  // Network thread only.
  GObjectPtr<SoupSession> session;
  SessionSockets sockets;
  // Ends the closing of streams (a redirect's unread body) when the client stops.
  GObjectPtr<GCancellable> closing{g_cancellable_new()};
  std::map<uint64_t, ExchangeRef> live;  // by request id
  int outstanding = 0;  // async calls whose callback has not run yet
  bool stopping = false;

  ~Impl() { g_main_context_unref(context); }

  // Runs `command` on the network thread, after the commands posted before it.
  void post(std::function<void()> command);

  void loop();
  void stop();

  // Answers the send, or fails the body, and forgets the exchange.
  void abandon(const ExchangeRef& x, const std::string& why);
  void answer_head(Exchange& x, long status, std::string status_text, HeaderList headers);

  // Lets go of a stream: what is left of its body is read and dropped, so that
  // the connection can serve the next request, unless `cancellable` is
  // already cancelled, which drops the connection instead.
  void close_stream(SharedStream stream, GCancellable* cancellable);
  Status start_hop(const ExchangeRef& x);
  void sent(const ExchangeRef& x, GAsyncResult* result);
  void follow(const ExchangeRef& x, long status, const std::string& location);
  void read_more(const ExchangeRef& x, const SharedStream& stream);
  void read_done(const ExchangeRef& x, const SharedStream& stream, GAsyncResult* result);
  void begin(uint64_t request_id, Hop hop, SendDone done);
  void abort_request(uint64_t request_id);
  void abort_body(uint64_t body_id);
};

}  // namespace corvane
