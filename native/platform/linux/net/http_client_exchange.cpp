// The HTTP client's exchanges on its network thread: each hop sent, the
// redirects followed, the body read into its stream, and every way an
// exchange ends.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/linux/net/http_client_internal.h"
#include "platform/linux/net/http_status_text.h"

namespace corvane {
namespace {

bool has_header(const HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return same_header_name(h.first, name); });
}

SharedStream share_stream(GInputStream* owned) { return SharedStream(owned, g_object_unref); }

}  // namespace

void HttpClient::Impl::post(std::function<void()> command) {
  GSource* idle = g_idle_source_new();
  attach_source(idle, context, [command = std::move(command)] {
    command();
    return false;
  });
  g_source_unref(idle);
}

void HttpClient::Impl::loop() {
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

void HttpClient::Impl::stop() {
  stopping = true;
  g_cancellable_cancel(closing.get());
  std::vector<ExchangeRef> all;
  for (auto& [id, x] : live) all.push_back(x);
  for (const ExchangeRef& x : all) abandon(x, "the HTTP client has stopped");
  // Cancelled HTTP/2 requests may wait for their connection to end.
  sockets.shut_down_all();
}

void HttpClient::Impl::abandon(const ExchangeRef& x, const std::string& why) {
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

void HttpClient::Impl::answer_head(Exchange& x, long status, std::string status_text, HeaderList headers) {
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

void HttpClient::Impl::close_stream(SharedStream stream, GCancellable* cancellable) {
  ++outstanding;
  g_input_stream_close_async(stream.get(), G_PRIORITY_DEFAULT, cancellable, call_async_done,
                             async_done([this, stream](GObject*, GAsyncResult* result) {
                               --outstanding;
                               g_input_stream_close_finish(stream.get(), result, nullptr);
                             }));
}

Status HttpClient::Impl::start_hop(const ExchangeRef& x) {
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

void HttpClient::Impl::sent(const ExchangeRef& x, GAsyncResult* result) {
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

void HttpClient::Impl::follow(const ExchangeRef& x, long status, const std::string& location) {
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

void HttpClient::Impl::read_more(const ExchangeRef& x, const SharedStream& stream) {
  ++outstanding;
  g_input_stream_read_bytes_async(stream.get(), kBodyReadBytes, G_PRIORITY_DEFAULT, x->cancellable.get(), call_async_done,
                                  async_done([this, x, stream](GObject*, GAsyncResult* result) {
                                    --outstanding;
                                    read_done(x, stream, result);
                                  }));
}

void HttpClient::Impl::read_done(const ExchangeRef& x, const SharedStream& stream, GAsyncResult* result) {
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

void HttpClient::Impl::begin(uint64_t request_id, Hop hop, SendDone done) {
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

void HttpClient::Impl::abort_request(uint64_t request_id) {
  auto it = live.find(request_id);
  if (it == live.end() || it->second->head_sent) return;
  ExchangeRef x = it->second;
  abandon(x, "the request was cancelled");
}

void HttpClient::Impl::abort_body(uint64_t body_id) {
  for (auto& [id, x] : live) {
    if (x->body_id != body_id) continue;
    ExchangeRef held = x;
    abandon(held, "the body was cancelled");  // the stream is cancelled already; this stops the transfer
    return;
  }
}

}  // namespace corvane
