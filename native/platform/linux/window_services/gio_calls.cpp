#include "platform/linux/window_services/gio_calls.h"

namespace corvane {

std::string take_gerror_message(GError* error) {
  std::string text = error != nullptr ? error->message : "unknown error";
  g_clear_error(&error);
  return text;
}

GDBusConnection* connect_bus(GBusType type, const std::string& address, std::string& why) {
  GError* error = nullptr;
  if (address.empty()) {
    GDBusConnection* shared = g_bus_get_sync(type, nullptr, &error);
    if (shared == nullptr) why = "g_bus_get_sync failed: " + take_gerror_message(error);
    return shared;
  }
  GDBusConnection* own = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (own == nullptr) why = "g_dbus_connection_new_for_address_sync failed: " + take_gerror_message(error);
  return own;
}

void quit_loop_inside(GMainLoop* loop, GMainContext* context) {
  GSource* idle = g_idle_source_new();
  g_source_set_callback(
      idle,
      [](gpointer data) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop*>(data));
        return G_SOURCE_REMOVE;
      },
      g_main_loop_ref(loop), reinterpret_cast<GDestroyNotify>(&g_main_loop_unref));
  g_source_attach(idle, context);
  g_source_unref(idle);
}

}  // namespace corvane
