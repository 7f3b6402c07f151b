#include "platform/linux/net/soup_session.h"

#include <gio/gio.h>

namespace corvane {

Result<GObjectPtr<GTlsDatabase>> load_tls_database(const std::optional<std::filesystem::path>& ca_file) {
  if (!ca_file) return GObjectPtr<GTlsDatabase>();
  GError* raw = nullptr;
  GObjectPtr<GTlsDatabase> database(g_tls_file_database_new(std::filesystem::absolute(*ca_file).c_str(), &raw));
  GErrorPtr error(raw);
  if (!database) return make_error("cannot read the certificate file: " + error_text(error.get()));
  return database;
}

GObjectPtr<SoupSession> make_soup_session(GTlsDatabase* database, unsigned silence_timeout_s) {
  // HTTP/1.1 servers get parallel connections as a browser would open them;
  // HTTP/2 multiplexes on one.
  GObjectPtr<SoupSession> session(SOUP_SESSION(g_object_new(SOUP_TYPE_SESSION, "timeout", silence_timeout_s,
                                                            "max-conns", 64u, "max-conns-per-host", 6u, nullptr)));
  if (database != nullptr) soup_session_set_tls_database(session.get(), database);
  // libsoup would answer a 401 itself when it could; the front end does that.
  soup_session_remove_feature_by_type(session.get(), SOUP_TYPE_AUTH_MANAGER);
  return session;
}

void SessionSockets::watch(SoupMessage* message) {
  g_signal_connect(message, "network-event", G_CALLBACK(&SessionSockets::on_network_event), this);
}

void SessionSockets::on_network_event(SoupMessage*, GSocketClientEvent event, GIOStream* connection, gpointer self) {
  if (event != G_SOCKET_CLIENT_CONNECTED || !G_IS_SOCKET_CONNECTION(connection)) return;
  auto& sockets = static_cast<SessionSockets*>(self)->sockets_;
  std::erase_if(sockets, [](const GObjectPtr<GSocket>& s) { return g_socket_is_closed(s.get()); });
  GSocket* socket = g_socket_connection_get_socket(G_SOCKET_CONNECTION(connection));
  sockets.emplace_back(G_SOCKET(g_object_ref(socket)));
}

void SessionSockets::shut_down_all() {
  for (const auto& socket : sockets_) {
    if (!g_socket_is_closed(socket.get())) g_socket_shutdown(socket.get(), TRUE, FALSE, nullptr);
  }
  sockets_.clear();
}

void call_async_done(GObject* source, GAsyncResult* result, gpointer done) {
  std::unique_ptr<AsyncDone> call(static_cast<AsyncDone*>(done));
  (*call)(source, result);
}

gpointer async_done(AsyncDone done) { return new AsyncDone(std::move(done)); }

GSource* attach_source(GSource* source, GMainContext* context, SourceTick tick) {
  g_source_set_callback(
      source, [](gpointer data) -> gboolean { return (*static_cast<SourceTick*>(data))() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE; },
      new SourceTick(std::move(tick)), [](gpointer data) { delete static_cast<SourceTick*>(data); });
  g_source_attach(source, context);
  return source;
}

std::vector<std::pair<std::string, std::string>> header_list(SoupMessageHeaders* headers) {
  std::vector<std::pair<std::string, std::string>> out;
  SoupMessageHeadersIter it;
  soup_message_headers_iter_init(&it, headers);
  const char* name = nullptr;
  const char* value = nullptr;
  while (soup_message_headers_iter_next(&it, &name, &value)) out.emplace_back(name, value);
  return out;
}

std::string error_text(const GError* error, std::string_view fallback) {
  if (error == nullptr || error->message == nullptr || error->message[0] == '\0') return std::string(fallback);
  return error->message;
}

bool is_cancelled(const GError* error) { return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED); }

}  // namespace corvane
