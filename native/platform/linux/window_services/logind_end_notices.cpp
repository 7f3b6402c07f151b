#include "platform/linux/window_services/logind_end_notices.h"

#include "platform/linux/window_services/gio_calls.h"

#include <unistd.h>

#include <cstring>
#include <future>
#include <optional>
#include <utility>

namespace corvane {
namespace {

constexpr int kCallTimeoutMs = 1000;
constexpr const char* kLogind = "org.freedesktop.login1";
constexpr const char* kManagerPath = "/org/freedesktop/login1";
constexpr const char* kManager = "org.freedesktop.login1.Manager";

std::optional<std::string> call_for_path(GDBusConnection* bus, const char* method, GVariant* args,
                                         std::string& why) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus, kLogind, kManagerPath, kManager, method, args,
                                                G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                                kCallTimeoutMs, nullptr, &error);
  if (reply == nullptr) {
    why = std::string(method) + " failed: " + take_gerror_message(error);
    return std::nullopt;
  }
  const gchar* path = nullptr;
  g_variant_get(reply, "(&o)", &path);
  std::string out = path;
  g_variant_unref(reply);
  return out;
}

}  // namespace

Status LogindEndNotices::start(Notify notify) {
  stop();
  notify_ = std::move(notify);
  GMainContext* context = g_main_context_new();
  GMainLoop* loop = g_main_loop_new(context, FALSE);
  std::promise<Status> subscribed;
  std::future<Status> result = subscribed.get_future();
  std::thread thread([this, context, loop, subscribed = std::move(subscribed)]() mutable {
    g_main_context_push_thread_default(context);
    Status status = subscribe();
    const bool ok = static_cast<bool>(status);
    subscribed.set_value(std::move(status));
    if (ok) g_main_loop_run(loop);
    unsubscribe();
    g_main_context_pop_thread_default(context);
  });
  Status status = result.get();
  if (!status) {
    thread.join();
    g_main_loop_unref(loop);
    g_main_context_unref(context);
    notify_ = nullptr;
    return status;
  }
  std::lock_guard<std::mutex> guard(mu_);
  context_ = context;
  loop_ = loop;
  thread_ = std::move(thread);
  return {};
}

void LogindEndNotices::stop() {
  {
    std::lock_guard<std::mutex> guard(mu_);
    if (loop_ == nullptr) return;
    // Quits from inside the loop, so a stop that comes before it runs is not lost.
    quit_loop_inside(loop_, context_);
  }
  if (thread_.joinable()) thread_.join();
  std::lock_guard<std::mutex> guard(mu_);
  g_main_loop_unref(loop_);
  g_main_context_unref(context_);
  loop_ = nullptr;
  context_ = nullptr;
  notify_ = nullptr;
}

Status LogindEndNotices::subscribe() {
  private_bus_ = !buses_.system.empty();
  std::string why;
  bus_ = connect_bus(G_BUS_TYPE_SYSTEM, buses_.system, why);
  if (bus_ == nullptr) return make_error("[shutdown] no system bus: " + why);
  std::optional<std::string> path = call_for_path(
      bus_, "GetSessionByPID", g_variant_new("(u)", static_cast<guint32>(getpid())), why);
  // A process outside any session belongs to the user's display session.
  if (!path) path = call_for_path(bus_, "GetSession", g_variant_new("(s)", "auto"), why);
  if (!path) return make_error("[shutdown] logind: " + why);
  session_path_ = *path;
  subscription_ = g_dbus_connection_signal_subscribe(bus_, kLogind, kManager, nullptr, kManagerPath,
                                                     nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                     &LogindEndNotices::on_manager_signal, this, nullptr);
  // A round trip: the match rule is in place once it is back.
  GVariant* reply = g_dbus_connection_call_sync(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "GetId", nullptr,
                                                G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE,
                                                kCallTimeoutMs, nullptr, nullptr);
  if (reply != nullptr) g_variant_unref(reply);
  return {};
}

void LogindEndNotices::unsubscribe() {
  if (bus_ == nullptr) return;
  if (subscription_ != 0) g_dbus_connection_signal_unsubscribe(bus_, subscription_);
  subscription_ = 0;
  if (private_bus_) g_dbus_connection_close_sync(bus_, nullptr, nullptr);
  g_clear_object(&bus_);
}

void LogindEndNotices::on_manager_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                         const gchar* signal, GVariant* params, gpointer self_ptr) {
  auto* self = static_cast<LogindEndNotices*>(self_ptr);
  if (!self->notify_) return;
  if (std::strcmp(signal, "PrepareForShutdown") == 0 &&
      g_variant_is_of_type(params, G_VARIANT_TYPE("(b)"))) {
    gboolean starting = FALSE;
    g_variant_get(params, "(b)", &starting);
    // False comes when a shutdown was called off.
    if (starting != FALSE) self->notify_(EndReason::kSystemShutdown);
    return;
  }
  if (std::strcmp(signal, "SessionRemoved") == 0 &&
      g_variant_is_of_type(params, G_VARIANT_TYPE("(so)"))) {
    const gchar* id = nullptr;
    const gchar* path = nullptr;
    g_variant_get(params, "(&s&o)", &id, &path);
    if (self->session_path_ == path) self->notify_(EndReason::kSessionEnd);
  }
}

}  // namespace corvane
