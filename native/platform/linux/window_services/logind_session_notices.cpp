#include "platform/linux/window_services/logind_session_notices.h"

#include "platform/linux/window_services/gio_calls.h"

#include <unistd.h>

#include <cstring>

namespace corvane {
namespace {

constexpr int kCallTimeoutMs = 1000;
constexpr const char* kLogind = "org.freedesktop.login1";
constexpr const char* kSessionInterface = "org.freedesktop.login1.Session";
constexpr const char* kScreenSaver = "org.freedesktop.ScreenSaver";

// The object path of one of logind's Manager calls, or none with `why`.
std::optional<std::string> session_path(GDBusConnection* conn, const char* method, GVariant* args,
                                        std::string& why, bool& logind_absent) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      conn, kLogind, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", method, args,
      G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, nullptr, &error);
  if (reply == nullptr) {
    logind_absent = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
                    g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
    why = std::string(method) + " failed: " + take_gerror_message(error);
    return std::nullopt;
  }
  const gchar* path = nullptr;
  g_variant_get(reply, "(&o)", &path);
  std::string out = path;
  g_variant_unref(reply);
  return out;
}

// A round trip to the bus: it handles one connection's messages in order, so
// the match rules of the subscriptions made before are in place after it.
void settle(GDBusConnection* conn) {
  GVariant* reply = g_dbus_connection_call_sync(
      conn, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId",
      nullptr, G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr);
  if (reply != nullptr) g_variant_unref(reply);
}

}  // namespace

LogindSessionNotices::LogindSessionNotices(BusAddresses buses) : buses_(std::move(buses)) {}

LogindSessionNotices::~LogindSessionNotices() { close(); }

Status LogindSessionNotices::open() {
  {
    std::lock_guard<std::mutex> guard(mu_);
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    if (stop_requested_) stop_locked();
  }
  // Subscriptions deliver into the context that is the thread's default
  // when they are made.
  g_main_context_push_thread_default(context_);
  std::string why;
  if (Status logind = open_logind(why); logind) return {};
  if (Status saver = open_screensaver(); saver) return {};
  close();
  return make_error(why);
}

Status LogindSessionNotices::open_logind(std::string& why) {
  GDBusConnection* conn = connect_bus(G_BUS_TYPE_SYSTEM, buses_.system, why);
  if (conn == nullptr) return make_error(why);
  connections_.push_back({conn, !buses_.system.empty()});
  bool absent = false;
  std::optional<std::string> path = session_path(
      conn, "GetSessionByPID", g_variant_new("(u)", static_cast<guint32>(getpid())), why, absent);
  // A process outside any session (a user service) belongs to the user's
  // display session; signals carry its real path, never "auto".
  if (!path && !absent)
    path = session_path(conn, "GetSession", g_variant_new("(s)", "auto"), why, absent);
  if (!path) return make_error(why);
  source_ = *path;
  subscriptions_.push_back(
      {conn, g_dbus_connection_signal_subscribe(conn, kLogind, kSessionInterface, nullptr,
                                                path->c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                &on_session_signal, this, nullptr)});
  subscriptions_.push_back(
      {conn, g_dbus_connection_signal_subscribe(conn, kLogind, "org.freedesktop.DBus.Properties",
                                                "PropertiesChanged", path->c_str(),
                                                kSessionInterface, G_DBUS_SIGNAL_FLAGS_NONE,
                                                &on_properties_changed, this, nullptr)});
  settle(conn);
  return {};
}

Status LogindSessionNotices::open_screensaver() {
  std::string why;
  GDBusConnection* conn = connect_bus(G_BUS_TYPE_SESSION, buses_.session, why);
  if (conn == nullptr) return make_error(why);
  connections_.push_back({conn, !buses_.session.empty()});
  source_ = kScreenSaver;
  subscriptions_.push_back(
      {conn, g_dbus_connection_signal_subscribe(conn, kScreenSaver, kScreenSaver, "ActiveChanged",
                                                nullptr, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                &on_screensaver_signal, this, nullptr)});
  settle(conn);
  return {};
}

void LogindSessionNotices::listen(const Deliver& deliver) {
  if (loop_ == nullptr) return;
  deliver_ = &deliver;
  g_main_loop_run(loop_);
  deliver_ = nullptr;
  close();
}

void LogindSessionNotices::stop() {
  std::lock_guard<std::mutex> guard(mu_);
  stop_requested_ = true;
  if (context_ != nullptr) stop_locked();
}

void LogindSessionNotices::stop_locked() {
  // Quits from inside the loop, so a stop that comes before the loop runs is
  // not lost.
  quit_loop_inside(loop_, context_);
}

void LogindSessionNotices::tell(bool locked) {
  if (told_ == locked || deliver_ == nullptr) return;
  told_ = locked;
  (*deliver_)(locked ? SessionNotice::kLock : SessionNotice::kUnlock);
}

void LogindSessionNotices::on_session_signal(GDBusConnection*, const gchar*, const gchar*,
                                             const gchar*, const gchar* signal, GVariant*,
                                             gpointer self) {
  auto* me = static_cast<LogindSessionNotices*>(self);
  if (std::strcmp(signal, "Lock") == 0) me->tell(true);
  if (std::strcmp(signal, "Unlock") == 0) me->tell(false);
}

void LogindSessionNotices::on_properties_changed(GDBusConnection*, const gchar*, const gchar*,
                                                 const gchar*, const gchar*, GVariant* params,
                                                 gpointer self) {
  if (!g_variant_is_of_type(params, G_VARIANT_TYPE("(sa{sv}as)"))) return;
  GVariant* changed = g_variant_get_child_value(params, 1);
  gboolean hint = FALSE;
  const bool present = g_variant_lookup(changed, "LockedHint", "b", &hint);
  g_variant_unref(changed);
  if (present) static_cast<LogindSessionNotices*>(self)->tell(hint != FALSE);
}

void LogindSessionNotices::on_screensaver_signal(GDBusConnection*, const gchar*, const gchar*,
                                                 const gchar*, const gchar*, GVariant* params,
                                                 gpointer self) {
  if (!g_variant_is_of_type(params, G_VARIANT_TYPE("(b)"))) return;
  gboolean active = FALSE;
  g_variant_get(params, "(b)", &active);
  static_cast<LogindSessionNotices*>(self)->tell(active != FALSE);
}

void LogindSessionNotices::close() {
  for (const Subscription& s : subscriptions_) {
    g_dbus_connection_signal_unsubscribe(s.connection, s.id);
  }
  subscriptions_.clear();
  for (const Connection& c : connections_) {
    if (c.is_private) g_dbus_connection_close_sync(c.connection, nullptr, nullptr);
    g_object_unref(c.connection);
  }
  connections_.clear();
  std::lock_guard<std::mutex> guard(mu_);
  if (context_ == nullptr) return;
  g_main_context_pop_thread_default(context_);
  g_main_loop_unref(loop_);
  loop_ = nullptr;
  g_main_context_unref(context_);
  context_ = nullptr;
}

}  // namespace corvane
