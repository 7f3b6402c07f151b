// What the HTTP bridge and the updater share on libsoup: owning pointers for
// GLib objects, the session both start from, and the wording of a GLib error.
//
// A SoupSession belongs to the thread that made it and to that thread's
// default main context at the time; every use of it, and its end, happen
// there. The bridge's network thread and the updater's worker each make their
// own, with a main context of their own pushed first, so that nothing here
// runs on (or waits for) the GTK main loop.
#pragma once

#include <glib-object.h>
#include <libsoup/soup.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace corvane {

// Drops one reference when it goes; std::unique_ptr<T, GObjectUnref>.
struct GObjectUnref {
  void operator()(void* object) const {
    if (object != nullptr) g_object_unref(object);
  }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
  void operator()(GError* error) const {
    if (error != nullptr) g_error_free(error);
  }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct UriUnref {
  void operator()(GUri* uri) const {
    if (uri != nullptr) g_uri_unref(uri);
  }
};
using UriPtr = std::unique_ptr<GUri, UriUnref>;

// How URLs are parsed here: kept as written (percent escapes stay), with "."
// and ".." segments resolved and the scheme's default port and empty path
// made canonical.
inline constexpr auto kUrlParseFlags = static_cast<GUriFlags>(G_URI_FLAGS_ENCODED | G_URI_FLAGS_SCHEME_NORMALIZE);

// A body is read from its connection this much at a time.
inline constexpr gsize kBodyReadBytes = 64 * 1024;

// The certificates of `ca_file`, trusted instead of the system's; none when no
// file is given (the system's then). Any thread.
Result<GObjectPtr<GTlsDatabase>> load_tls_database(const std::optional<std::filesystem::path>& ca_file);

// A session on the calling thread's default main context: HTTP/1.1 and HTTP/2
// (offered by ALPN), gzip and deflate decoded, proxies from the system's
// GProxyResolver (the GNOME settings, or http_proxy, https_proxy and no_proxy
// in the environment), no user agent and no authentication of its own: a 401
// is the caller's to answer. `database` (may be null: the system's) decides
// which certificates are trusted. `silence_timeout_s` is how long a connection
// may stay silent while a request or a body is sent or read; 0 for no limit
// (an answer that waits on an event).
GObjectPtr<SoupSession> make_soup_session(GTlsDatabase* database, unsigned silence_timeout_s);

// The sockets of a session's connections, to end them at once. Over HTTP/2
// libsoup notices a cancelled request only when its stream next carries a
// frame, so a request waiting on a silent server ends only with its
// connection. Used on the session's thread only; outlives the messages it
// watches.
class SessionSockets {
 public:
  SessionSockets() = default;
  SessionSockets(const SessionSockets&) = delete;
  SessionSockets& operator=(const SessionSockets&) = delete;

  // Keeps the socket of every connection `message` opens.
  void watch(SoupMessage* message);
  // Ends the reading side of every kept socket: whatever waits for an answer
  // on one fails at once. (A write error would not reach the requests that
  // wait; libsoup fails them only from its reading side.)
  void shut_down_all();

 private:
  static void on_network_event(SoupMessage* message, GSocketClientEvent event, GIOStream* connection, gpointer self);
  std::vector<GObjectPtr<GSocket>> sockets_;
};

// Async calls with a std::function to finish them: pass call_async_done as
// the GAsyncReadyCallback and async_done(...) as its data; it runs once.
using AsyncDone = std::function<void(GObject* source, GAsyncResult* result)>;
void call_async_done(GObject* source, GAsyncResult* result, gpointer done);
gpointer async_done(AsyncDone done);

// Attaches `source` to `context` with `tick` as its callback (returning false
// removes it) and answers it, still referenced by the caller.
using SourceTick = std::function<bool()>;
GSource* attach_source(GSource* source, GMainContext* context, SourceTick tick);

// The headers of a message, in their order, names as the server wrote them.
std::vector<std::pair<std::string, std::string>> header_list(SoupMessageHeaders* headers);

// The text of `error`, or `fallback` when there is none.
std::string error_text(const GError* error, std::string_view fallback = "unknown error");

// True when `error` is the cancellation of an operation.
bool is_cancelled(const GError* error);

}  // namespace corvane
