#include "platform/linux/sensing/logind_desktop_probe.h"

#include <gio/gio.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace corvane {
namespace {

constexpr int kCallTimeoutMs = 1000;
constexpr const char* kLogind = "org.freedesktop.login1";
constexpr const char* kScreenSaver = "org.freedesktop.ScreenSaver";

struct Unref {
  void operator()(gpointer p) const { g_object_unref(p); }
};
struct VariantUnref {
  void operator()(GVariant* v) const { g_variant_unref(v); }
};
using Variant = std::unique_ptr<GVariant, VariantUnref>;

// A connection to one bus: the shared standard one, or a private one to a
// given address (closed again when released).
class Bus {
 public:
  Bus(GBusType type, const std::string& address) {
    GError* error = nullptr;
    if (address.empty()) {
      conn_.reset(g_bus_get_sync(type, nullptr, &error));
    } else {
      private_ = true;
      conn_.reset(g_dbus_connection_new_for_address_sync(
          address.c_str(),
          static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                            G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
          nullptr, nullptr, &error));
    }
    g_clear_error(&error);
  }
  ~Bus() {
    if (conn_ && private_) g_dbus_connection_close_sync(conn_.get(), nullptr, nullptr);
  }
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;

  // The reply of one method call when it has the expected type, else none.
  Variant call(const char* name, const char* path, const char* interface, const char* method,
               GVariant* args, const char* reply_type) const {
    if (!conn_) {
      if (args != nullptr) g_variant_unref(g_variant_ref_sink(args));
      return nullptr;
    }
    GError* error = nullptr;
    Variant reply(g_dbus_connection_call_sync(conn_.get(), name, path, interface, method, args,
                                              G_VARIANT_TYPE(reply_type),
                                              G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs,
                                              nullptr, &error));
    g_clear_error(&error);
    return reply;
  }

 private:
  std::unique_ptr<GDBusConnection, Unref> conn_;
  bool private_ = false;
};

std::optional<bool> session_locked(const Bus& system, const char* session_path) {
  Variant reply = system.call(kLogind, session_path, "org.freedesktop.DBus.Properties", "Get",
                              g_variant_new("(ss)", "org.freedesktop.login1.Session", "LockedHint"),
                              "(v)");
  if (!reply) return std::nullopt;
  Variant value(nullptr);
  {
    GVariant* inner = nullptr;
    g_variant_get(reply.get(), "(v)", &inner);
    value.reset(inner);
  }
  if (!value || !g_variant_is_of_type(value.get(), G_VARIANT_TYPE_BOOLEAN)) return std::nullopt;
  return g_variant_get_boolean(value.get()) != FALSE;
}

std::optional<bool> logind_locked(const std::string& address) {
  Bus system(G_BUS_TYPE_SYSTEM, address);
  Variant session = system.call(kLogind, "/org/freedesktop/login1",
                                "org.freedesktop.login1.Manager", "GetSessionByPID",
                                g_variant_new("(u)", static_cast<guint32>(getpid())), "(o)");
  if (session) {
    const gchar* path = nullptr;
    g_variant_get(session.get(), "(&o)", &path);
    if (std::optional<bool> locked = session_locked(system, path)) return locked;
  }
  // A process started outside any session (a user service, say) still
  // belongs to the user's display session, which "auto" names.
  return session_locked(system, "/org/freedesktop/login1/session/auto");
}

std::optional<bool> screensaver_active(const std::string& address) {
  Bus session(G_BUS_TYPE_SESSION, address);
  Variant reply = session.call(kScreenSaver, "/org/freedesktop/ScreenSaver", kScreenSaver,
                               "GetActive", nullptr, "(b)");
  if (!reply) return std::nullopt;
  gboolean active = FALSE;
  g_variant_get(reply.get(), "(b)", &active);
  return active != FALSE;
}

}  // namespace

LogindDesktopProbe::LogindDesktopProbe(BusAddresses buses) : buses_(std::move(buses)) {}

bool LogindDesktopProbe::desktop_reachable() const {
  if (std::optional<bool> locked = logind_locked(buses_.system)) return !*locked;
  if (std::optional<bool> active = screensaver_active(buses_.session)) return !*active;
  return false;
}

}  // namespace corvane
