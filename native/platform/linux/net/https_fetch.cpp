#include "platform/linux/net/https_fetch.h"

#include <gio/gio.h>
#include <libsoup/soup.h>

#include <memory>

#include "platform/linux/net/soup_session.h"

namespace corvane {
namespace {

constexpr int kMaxRedirects = 10;
constexpr gint64 kConnectTimeoutUs = 30 * G_USEC_PER_SEC;
// A server that stops sending for a minute will not send the rest either.
constexpr unsigned kSilenceTimeoutS = 60;
// How often the limits and `abandoned` are looked at.
constexpr guint kTickMs = 100;

// One GET on the calling thread, driven by a main context of its own.
class Fetch {
 public:
  Fetch(GMainContext* context, GTlsDatabase* database, const HttpsFetchOptions& options, const HttpsFetchSink& sink)
      : context_(context), options_(options), sink_(sink), session_(make_soup_session(database, kSilenceTimeoutS)) {
    const gint64 now = g_get_monotonic_time();
    connect_deadline_ = now + kConnectTimeoutUs;
    if (options.timeout_ms) deadline_ = now + static_cast<gint64>(*options.timeout_ms) * 1000;
    ticker_ = attach_source(g_timeout_source_new(kTickMs), context_, [this] {
      check_limits();
      return true;
    });
  }

  ~Fetch() {
    g_cancellable_cancel(cancellable_.get());
    sockets_.shut_down_all();
    while (outstanding_ > 0) g_main_context_iteration(context_, TRUE);
    g_source_destroy(ticker_);
    g_source_unref(ticker_);
    if (message_) g_signal_handlers_disconnect_by_data(message_.get(), this);
    message_.reset();
    session_.reset();
    while (g_main_context_iteration(context_, FALSE)) {
    }
  }

  Status run(const std::string& url) {
    GError* raw = nullptr;
    UriPtr uri(g_uri_parse(url.c_str(), kUrlParseFlags, &raw));
    GErrorPtr error(raw);
    if (!uri) return make_error("not a valid URL: " + error_text(error.get()));
    for (int redirects = 0;; ++redirects) {
      if (g_strcmp0(g_uri_get_scheme(uri.get()), "https") != 0) return make_error("only https URLs are fetched");
      GObjectPtr<GInputStream> stream;
      if (Status s = send(uri.get(), stream); !s) return s;
      const guint status = soup_message_get_status(message_.get());
      SoupMessageHeaders* headers = soup_message_get_response_headers(message_.get());
      const char* location = soup_message_headers_get_one(headers, "Location");
      if (SOUP_STATUS_IS_REDIRECTION(status) && location != nullptr) {
        close(std::move(stream));
        if (redirects == kMaxRedirects) return make_error("too many redirects");
        GError* raw_next = nullptr;
        UriPtr next(g_uri_parse_relative(uri.get(), location, kUrlParseFlags, &raw_next));
        GErrorPtr next_error(raw_next);
        if (!next) return make_error("a redirect to no valid URL: " + error_text(next_error.get()));
        uri = std::move(next);
        continue;
      }
      if (status < 200 || status > 299) {
        close(std::move(stream));
        return make_error("the server answered " + std::to_string(status));
      }
      if (sink_.on_start) {
        const bool sized = soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH;
        sink_.on_start(sized ? std::optional<uint64_t>(soup_message_headers_get_content_length(headers))
                             : std::nullopt);
      }
      Status body = read_body(stream.get());
      close(std::move(stream));
      return body;
    }
  }

 private:
  // Ends the transfer early with `why`; the first reason counts.
  void fail(std::string why) {
    if (!failure_) failure_ = std::move(why);
    g_cancellable_cancel(cancellable_.get());
    // A cancelled HTTP/2 request may wait for its connection to end; the
    // session serves this one call, so its connections can go.
    sockets_.shut_down_all();
  }

  void check_limits() {
    const gint64 now = g_get_monotonic_time();
    if (options_.abandoned && options_.abandoned()) return fail("the transfer was abandoned");
    if (deadline_ != 0 && now >= deadline_) {
      return fail("the transfer took longer than " + std::to_string(*options_.timeout_ms) + " ms");
    }
    if (!connected_ && now >= connect_deadline_) return fail("no connection within 30 s");
  }

  // Waits, turning the context, until `finished` is set by a callback.
  void wait(const bool& finished) {
    while (!finished) g_main_context_iteration(context_, TRUE);
  }

  Status send(GUri* uri, GObjectPtr<GInputStream>& stream) {
    if (message_) g_signal_handlers_disconnect_by_data(message_.get(), this);
    message_.reset(soup_message_new_from_uri("GET", uri));
    soup_message_add_flags(message_.get(), SOUP_MESSAGE_NO_REDIRECT);
    sockets_.watch(message_.get());
    connected_ = false;
    connect_deadline_ = g_get_monotonic_time() + kConnectTimeoutUs;
    g_signal_connect(message_.get(), "wrote-headers",
                     G_CALLBACK(+[](SoupMessage*, gpointer fetch) { static_cast<Fetch*>(fetch)->connected_ = true; }),
                     this);
    bool finished = false;
    GError* raw = nullptr;
    ++outstanding_;
    soup_session_send_async(session_.get(), message_.get(), G_PRIORITY_DEFAULT, cancellable_.get(), call_async_done,
                            async_done([&](GObject*, GAsyncResult* result) {
                              --outstanding_;
                              stream.reset(soup_session_send_finish(session_.get(), result, &raw));
                              finished = true;
                            }));
    wait(finished);
    GErrorPtr error(raw);
    if (failure_) return make_error(*failure_);
    if (!stream) return make_error(error_text(error.get()));
    return {};
  }

  Status read_body(GInputStream* stream) {
    for (;;) {
      bool finished = false;
      GBytes* bytes = nullptr;
      GError* raw = nullptr;
      ++outstanding_;
      g_input_stream_read_bytes_async(stream, kBodyReadBytes, G_PRIORITY_DEFAULT, cancellable_.get(), call_async_done,
                                      async_done([&](GObject*, GAsyncResult* result) {
                                        --outstanding_;
                                        bytes = g_input_stream_read_bytes_finish(stream, result, &raw);
                                        finished = true;
                                      }));
      wait(finished);
      GErrorPtr error(raw);
      std::unique_ptr<GBytes, decltype(&g_bytes_unref)> piece(bytes, g_bytes_unref);
      if (failure_) return make_error(*failure_);
      if (!piece) return make_error(error_text(error.get()));
      gsize size = 0;
      const auto* data = static_cast<const char*>(g_bytes_get_data(piece.get(), &size));
      if (size == 0) return {};
      if (!sink_.on_piece) continue;
      if (Status s = sink_.on_piece(std::string_view(data, size)); !s) {
        fail(s.error());
        return s;
      }
    }
  }

  // Closes a stream and waits for it: what is left of a body is dropped.
  void close(GObjectPtr<GInputStream> stream) {
    bool finished = false;
    ++outstanding_;
    g_input_stream_close_async(stream.get(), G_PRIORITY_DEFAULT, cancellable_.get(), call_async_done,
                               async_done([&](GObject*, GAsyncResult* result) {
                                 --outstanding_;
                                 g_input_stream_close_finish(stream.get(), result, nullptr);
                                 finished = true;
                               }));
    wait(finished);
  }

  GMainContext* context_;
  const HttpsFetchOptions& options_;
  const HttpsFetchSink& sink_;
  GObjectPtr<SoupSession> session_;
  SessionSockets sockets_;
  GObjectPtr<GCancellable> cancellable_{g_cancellable_new()};
  GObjectPtr<SoupMessage> message_;
  GSource* ticker_ = nullptr;
  int outstanding_ = 0;
  gint64 deadline_ = 0;  // 0: none
  gint64 connect_deadline_ = 0;
  bool connected_ = false;
  std::optional<std::string> failure_;
};

}  // namespace

Status https_get(const std::string& url, const HttpsFetchOptions& options, const HttpsFetchSink& sink) {
  auto database = load_tls_database(options.ca_file);
  if (!database) return std::move(database).take_error();
  GMainContext* context = g_main_context_new();
  g_main_context_push_thread_default(context);
  Status result;
  {
    Fetch fetch(context, database->get(), options, sink);
    result = fetch.run(url);
  }
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  return result;
}

}  // namespace corvane
