#include "platform/linux/net/http_client.h"

#include <gio/gio.h>
#include <libsoup/soup.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "common/log.h"
#include "platform/linux/net/http_status_text.h"
#include "platform/linux/net/soup_session.h"

namespace corvane {
namespace {

bool is_token_char(unsigned char c) {
  if (std::isalnum(c)) return true;
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  return kMarks.find(static_cast<char>(c)) != std::string_view::npos;
}

Status check_headers(const HeaderList& headers) {
  for (const auto& [name, value] : headers) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return is_token_char(c); })) {
      return make_error("invalid header name \"" + name + "\"");
    }
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      return make_error("invalid value for header " + name);
    }
  }
  return {};
}

bool has_header(const HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return same_header_name(h.first, name); });
}


// A stream handed from one async step to the next.
using SharedStream = std::shared_ptr<GInputStream>;
SharedStream share_stream(GInputStream* owned) { return SharedStream(owned, g_object_unref); }

// Creates the jar readable only by the user, or narrows an existing one;
// libsoup's jar rewrites the file in place and keeps its mode.
Status prepare_cookie_jar(const std::filesystem::path& jar) {
  const int fd = ::open(jar.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return make_error("cannot open the cookie jar: " + std::string(std::strerror(errno)));
  const bool narrowed = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!narrowed) return make_error("cannot restrict the cookie jar: " + std::string(std::strerror(errno)));
  return {};
}

}  // namespace

bool is_bodiless_status(long status) {
  return status == 101 || status == 103 || status == 204 || status == 205 || status == 304;
}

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
  void post(std::function<void()> command) {
    GSource* idle = g_idle_source_new();
    attach_source(idle, context, [command = std::move(command)] {
      command();
      return false;
    });
    g_source_unref(idle);
  }

  void loop() {
    g_main_context_push_thread_default(context);
    session = make_soup_session(tls_database.get(), 0);
    GObjectPtr<SoupCookieJar> jar(settings.cookie_jar ? soup_cookie_jar_text_new(settings.cookie_jar->c_str(), FALSE)
                                                      : soup_cookie_jar_new());
    soup_cookie_jar_set_accept_policy(jar.get(), SOUP_COOKIE_JAR_ACCEPT_ALWAYS);
    soup_session_add_feature(session.get(), SOUP_SESSION_FEATURE(jar.get()));
    while (!stopping) g_main_context_iteration(context, TRUE);
    // Every exchange was cancelled; their calls come back with that.
    while (outstanding > 0) g_main_context_iteration(context, TRUE);
    live.clear();
    session.reset();
    while (g_main_context_iteration(context, FALSE)) {
    }
    g_main_context_pop_thread_default(context);
  }

  void stop() {
    stopping = true;
    g_cancellable_cancel(closing.get());
    std::vector<ExchangeRef> all;
    for (auto& [id, x] : live) all.push_back(x);
    for (const ExchangeRef& x : all) abandon(x, "the HTTP client has stopped");
    // Cancelled HTTP/2 requests may wait for their connection to end.
    sockets.shut_down_all();
  }

  // Answers the send, or fails the body, and forgets the exchange.
  void abandon(const ExchangeRef& x, const std::string& why) {
    if (x->over) return;
    x->over = true;
    x->stop_connect_timer();
    g_cancellable_cancel(x->cancellable.get());
    live.erase(x->request_id);
    if (x->head_sent) {
      x->body->fail(why);
      return;
    }
    {
      std::lock_guard lock(mutex);
      in_flight.erase(x->request_id);
    }
    SendDone done = std::move(x->done);
    if (done) done(make_error(why));
  }

  void answer_head(Exchange& x, long status, std::string status_text, HeaderList headers) {
    x.head_sent = true;
    HttpResponseHead head;
    head.status = status;
    head.status_text = !status_text.empty() ? std::move(status_text) : std::string(http_status_text(status));
    head.url = x.hop.url.url;
    head.headers = std::move(headers);
    head.body_id = x.body_id;
    {
      std::lock_guard lock(mutex);
      in_flight.erase(x.request_id);
      if (!is_bodiless_status(status)) bodies[x.body_id] = x.body;
    }
    SendDone done = std::move(x.done);
    if (done) done(std::move(head));
  }

  // Lets go of a stream: what is left of its body is read and dropped, so that
  // the connection can serve the next request, unless `cancellable` is
  // already cancelled, which drops the connection instead.
  void close_stream(SharedStream stream, GCancellable* cancellable) {
    ++outstanding;
    g_input_stream_close_async(stream.get(), G_PRIORITY_DEFAULT, cancellable, call_async_done,
                               async_done([this, stream](GObject*, GAsyncResult* result) {
                                 --outstanding;
                                 g_input_stream_close_finish(stream.get(), result, nullptr);
                               }));
  }

  Status start_hop(const ExchangeRef& x) {
    if (tls_failure) return make_error("error sending request: " + *tls_failure);
    const Hop& hop = x->hop;
    GError* raw = nullptr;
    UriPtr uri(g_uri_parse(hop.url.url.c_str(), kUrlParseFlags, &raw));
    GErrorPtr error(raw);
    if (!uri) return make_error("error sending request: " + error_text(error.get()));
    if (x->message) g_signal_handlers_disconnect_by_data(x->message.get(), x.get());
    x->message.reset(soup_message_new_from_uri(hop.method.c_str(), uri.get()));
    SoupMessage* m = x->message.get();
    // Redirects are followed hop by hop below, each checked on its own.
    soup_message_add_flags(m, SOUP_MESSAGE_NO_REDIRECT);
    sockets.watch(m);
    // Every request is the program's own, as a same-site fetch() is: the jar
    // sends all cookies of the host, SameSite ones included.
    soup_message_set_first_party(m, uri.get());
    soup_message_set_site_for_cookies(m, uri.get());
    SoupMessageHeaders* headers = soup_message_get_request_headers(m);
    for (const auto& [name, value] : hop.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
    // What a fetch() sends when the page names no type it accepts.
    if (!has_header(hop.headers, "accept")) soup_message_headers_append(headers, "Accept", "*/*");
    if (hop.body || hop.method == "POST" || hop.method == "PUT" || hop.method == "PATCH") {
      const std::string& body = hop.body ? *hop.body : std::string();
      GBytes* bytes = g_bytes_new(body.data(), body.size());
      // No type is given here: the request carries the page's own, or none.
      soup_message_set_request_body_from_bytes(m, nullptr, bytes);
      g_bytes_unref(bytes);
    }

    x->stop_connect_timer();
    const long connect_ms = settings.connect_timeout_ms;
    std::weak_ptr<Exchange> weak = x;
    x->connect_timer = attach_source(g_timeout_source_new(static_cast<guint>(connect_ms)), context, [this, weak, connect_ms] {
      ExchangeRef x = weak.lock();
      if (!x) return false;
      g_source_unref(x->connect_timer);
      x->connect_timer = nullptr;
      abandon(x, "error sending request: no connection within " + std::to_string(connect_ms) + " ms");
      return false;
    });
    // The request's head is on the wire once the connection (TLS included)
    // stands; from then on the answer may take as long as it takes.
    g_signal_connect(m, "wrote-headers",
                     G_CALLBACK(+[](SoupMessage*, gpointer exchange) { static_cast<Exchange*>(exchange)->stop_connect_timer(); }),
                     x.get());

    ++outstanding;
    soup_session_send_async(session.get(), m, G_PRIORITY_DEFAULT, x->cancellable.get(), call_async_done,
                            async_done([this, x](GObject*, GAsyncResult* result) {
                              --outstanding;
                              sent(x, result);
                            }));
    return {};
  }

  void sent(const ExchangeRef& x, GAsyncResult* result) {
    GError* raw = nullptr;
    GInputStream* got = soup_session_send_finish(session.get(), result, &raw);
    GErrorPtr error(raw);
    SharedStream stream = got != nullptr ? share_stream(got) : nullptr;
    if (x->over) {
      if (stream) close_stream(stream, x->cancellable.get());
      return;
    }
    x->stop_connect_timer();
    if (!stream) {
      abandon(x, "error sending request: " + error_text(error.get()));
      return;
    }
    SoupMessage* m = x->message.get();
    const long status = static_cast<long>(soup_message_get_status(m));
    SoupMessageHeaders* headers = soup_message_get_response_headers(m);
    const char* location = soup_message_headers_get_one(headers, "Location");
    if (is_redirect_status(status) && location != nullptr) {
      close_stream(stream, closing.get());
      follow(x, status, location);
      return;
    }
    const char* reason = soup_message_get_reason_phrase(m);
    answer_head(*x, status, reason != nullptr ? reason : "", header_list(headers));
    read_more(x, stream);
  }

  void follow(const ExchangeRef& x, long status, const std::string& location) {
    if (++x->redirects > kMaxRedirects) {
      abandon(x, "error sending request: too many redirects");
      return;
    }
    UriPtr base(g_uri_parse(x->hop.url.url.c_str(), kUrlParseFlags, nullptr));
    GError* raw = nullptr;
    UriPtr resolved(base ? g_uri_parse_relative(base.get(), location.c_str(), kUrlParseFlags, &raw) : nullptr);
    GErrorPtr error(raw);
    if (!resolved) {
      abandon(x, "redirect refused: not a valid URL: " + error_text(error.get()));
      return;
    }
    char* text = g_uri_to_string(resolved.get());
    auto target = allow.check(text);
    g_free(text);
    if (!target) {
      abandon(x, "redirect refused: " + target.error());
      return;
    }
    x->hop = next_hop(x->hop, status, std::move(target).value());
    if (Status s = start_hop(x); !s) abandon(x, s.error());
  }

  void read_more(const ExchangeRef& x, const SharedStream& stream) {
    ++outstanding;
    g_input_stream_read_bytes_async(stream.get(), kBodyReadBytes, G_PRIORITY_DEFAULT, x->cancellable.get(), call_async_done,
                                    async_done([this, x, stream](GObject*, GAsyncResult* result) {
                                      --outstanding;
                                      read_done(x, stream, result);
                                    }));
  }

  void read_done(const ExchangeRef& x, const SharedStream& stream, GAsyncResult* result) {
    GError* raw = nullptr;
    GBytes* bytes = g_input_stream_read_bytes_finish(stream.get(), result, &raw);
    GErrorPtr error(raw);
    if (x->over || bytes == nullptr) {
      if (bytes != nullptr) g_bytes_unref(bytes);
      if (!x->over) abandon(x, "error sending request: " + error_text(error.get()));
      close_stream(stream, x->cancellable.get());
      return;
    }
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    if (size == 0) {
      g_bytes_unref(bytes);
      x->over = true;
      live.erase(x->request_id);
      x->body->finish();
      close_stream(stream, closing.get());
      return;
    }
    x->body->append(std::string_view(data, size));
    g_bytes_unref(bytes);
    if (x->body->drained()) {
      // The reader cancelled the body: stop the transfer.
      abandon(x, "the body was cancelled");
      close_stream(stream, x->cancellable.get());
      return;
    }
    read_more(x, stream);
  }

  void begin(uint64_t request_id, Hop hop, SendDone done) {
    auto x = std::make_shared<Exchange>();
    x->request_id = request_id;
    x->body_id = next_id.fetch_add(1);
    x->hop = std::move(hop);
    x->done = std::move(done);
    live[request_id] = x;
    if (stopping) {
      abandon(x, "the HTTP client has stopped");
      return;
    }
    if (Status s = start_hop(x); !s) abandon(x, s.error());
  }

  void abort_request(uint64_t request_id) {
    auto it = live.find(request_id);
    if (it == live.end() || it->second->head_sent) return;
    ExchangeRef x = it->second;
    abandon(x, "the request was cancelled");
  }

  void abort_body(uint64_t body_id) {
    for (auto& [id, x] : live) {
      if (x->body_id != body_id) continue;
      ExchangeRef held = x;
      abandon(held, "the body was cancelled");  // the stream is cancelled already; this stops the transfer
      return;
    }
  }
};

HttpClient::HttpClient(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Result<std::unique_ptr<HttpClient>> HttpClient::start(HttpClientSettings settings) {
  auto allow = UrlAllowList::parse(settings.allow);
  if (!allow) return std::move(allow).take_error();
  auto database = load_tls_database(settings.ca_file);
  auto impl = std::make_unique<Impl>();
  impl->allow = std::move(allow).value();
  if (database) {
    impl->tls_database = std::move(database).value();
  } else {
    impl->tls_failure = database.error();
  }
  if (settings.cookie_jar) {
    if (Status s = prepare_cookie_jar(*settings.cookie_jar); !s) {
      // Cookies then last for this run only; requests still work.
      log_line("[http] " + s.error());
      settings.cookie_jar.reset();
    }
  }
  impl->settings = std::move(settings);
  Impl* raw = impl.get();
  try {
    impl->thread = std::thread([raw] { raw->loop(); });
  } catch (const std::system_error& e) {
    return make_error(std::string("cannot start the HTTP client's thread: ") + e.what());
  }
  return std::unique_ptr<HttpClient>(new HttpClient(std::move(impl)));
}

HttpClient::~HttpClient() {
  Impl* impl = impl_.get();
  impl->post([impl] { impl->stop(); });
  impl->thread.join();
  std::map<uint64_t, std::shared_ptr<BodyStream>> bodies;
  {
    std::lock_guard lock(impl_->mutex);
    bodies.swap(impl_->bodies);
  }
  for (auto& [id, body] : bodies) body->fail("the HTTP client has stopped");
}

Result<uint64_t> HttpClient::open(HttpRequest request) {
  auto url = impl_->allow.check(request.url);
  if (!url) return std::move(url).take_error();
  if (request.method.empty() ||
      !std::all_of(request.method.begin(), request.method.end(), [](char c) { return is_token_char(c); })) {
    return make_error("invalid HTTP method \"" + request.method + "\"");
  }
  if (Status s = check_headers(request.headers); !s) return std::move(s).take_error();
  // Methods are case-sensitive on the wire, but fetch() upper-cases the usual ones.
  std::string method = request.method;
  std::string upper = method;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  for (const char* known : {"DELETE", "GET", "HEAD", "OPTIONS", "POST", "PUT", "PATCH"}) {
    if (upper == known) method = upper;
  }
  const uint64_t id = impl_->next_id.fetch_add(1);
  std::lock_guard lock(impl_->mutex);
  impl_->opened[id] = Hop{std::move(method), std::move(url).value(), std::move(request.headers),
                          std::move(request.body)};
  return id;
}

void HttpClient::send(uint64_t request_id, SendDone done) {
  std::optional<Hop> hop;
  {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->opened.find(request_id);
    if (it != impl_->opened.end()) {
      hop = std::move(it->second);
      impl_->opened.erase(it);
      impl_->in_flight.insert(request_id);
    }
  }
  if (!hop) {
    done(make_error("no open request with id " + std::to_string(request_id)));
    return;
  }
  Impl* impl = impl_.get();
  impl->post([impl, request_id, hop = std::move(*hop), done = std::move(done)]() mutable {
    impl->begin(request_id, std::move(hop), std::move(done));
  });
}

void HttpClient::read_body(uint64_t body_id, BodyStream::Reader reader) {
  std::shared_ptr<BodyStream> body = impl_->find_body(body_id);
  if (!body) {
    reader(make_error("no body with id " + std::to_string(body_id)));
    return;
  }
  Impl* impl = impl_.get();
  body->read([impl, body, body_id, reader = std::move(reader)](Result<std::string> chunk) {
    impl->forget_drained(body_id, *body);
    reader(std::move(chunk));
  });
}

void HttpClient::read_body_piece(uint64_t body_id, BodyStream::PieceReader reader) {
  std::shared_ptr<BodyStream> body = impl_->find_body(body_id);
  if (!body) {
    reader(make_error("no body with id " + std::to_string(body_id)));
    return;
  }
  Impl* impl = impl_.get();
  body->read_piece([impl, body, body_id, reader = std::move(reader)](Result<BodyPiece> piece) {
    impl->forget_drained(body_id, *body);
    reader(std::move(piece));
  });
}

Status HttpClient::cancel(uint64_t request_id) {
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->opened.erase(request_id) != 0) return {};
    if (impl_->in_flight.count(request_id) == 0) {
      return make_error("no pending request with id " + std::to_string(request_id));
    }
  }
  Impl* impl = impl_.get();
  impl->post([impl, request_id] { impl->abort_request(request_id); });
  return {};
}

Status HttpClient::cancel_body(uint64_t body_id) {
  std::shared_ptr<BodyStream> body;
  {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->bodies.find(body_id);
    if (it == impl_->bodies.end()) return make_error("no body with id " + std::to_string(body_id));
    body = std::move(it->second);
    impl_->bodies.erase(it);
  }
  body->cancel();
  Impl* impl = impl_.get();
  impl->post([impl, body_id] { impl->abort_body(body_id); });
  return {};
}

}  // namespace corvane
