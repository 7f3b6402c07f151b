#include "platform/linux/sensing/logind_desktop_probe.h"

#include <gio/gio.h>

#include <future>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// What the stand-in services on the test bus answer.
struct Answers {
  enum class Logind { kAbsent, kSessionOfPid, kAutoSessionOnly };
  Logind logind = Logind::kAbsent;
  bool locked_hint = false;
  const char* locked_hint_type = "b";
  std::optional<bool> screensaver_active;
};

constexpr const char* kPidSession = "/org/freedesktop/login1/session/_32";
constexpr const char* kAutoSession = "/org/freedesktop/login1/session/auto";

std::string manager_xml() {
  return "<node><interface name='org.freedesktop.login1.Manager'>"
         "<method name='GetSessionByPID'><arg type='u' direction='in'/>"
         "<arg type='o' direction='out'/></method></interface></node>";
}
std::string session_xml(const char* hint_type) {
  return std::string("<node><interface name='org.freedesktop.login1.Session'>"
                     "<property name='LockedHint' type='") +
         hint_type + "' access='read'/></interface></node>";
}
std::string screensaver_xml() {
  return "<node><interface name='org.freedesktop.ScreenSaver'>"
         "<method name='GetActive'><arg type='b' direction='out'/></method>"
         "</interface></node>";
}

// logind and the screen saver, served from a thread of their own so the
// probe's blocking calls on the test thread get their replies.
class StandInServices {
 public:
  StandInServices(std::string address, Answers answers)
      : address_(std::move(address)), answers_(answers) {
    std::future<bool> ready = ready_.get_future();
    thread_ = std::thread([this] { run(); });
    ok_ = ready.get();
  }
  ~StandInServices() {
    g_main_loop_quit(loop_);
    thread_.join();
  }
  bool ok() const { return ok_; }

 private:
  static void on_method(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                        const gchar* method, GVariant*, GDBusMethodInvocation* invocation,
                        gpointer self_ptr) {
    auto* self = static_cast<StandInServices*>(self_ptr);
    if (g_strcmp0(method, "GetActive") == 0) {
      g_dbus_method_invocation_return_value(
          invocation, g_variant_new("(b)", *self->answers_.screensaver_active));
      return;
    }
    if (self->answers_.logind == Answers::Logind::kSessionOfPid) {
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", kPidSession));
      return;
    }
    g_dbus_method_invocation_return_dbus_error(
        invocation, "org.freedesktop.login1.NoSessionForPID", "no session for this process");
  }
  static GVariant* on_property(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                               const gchar*, GError**, gpointer self_ptr) {
    auto* self = static_cast<StandInServices*>(self_ptr);
    if (g_strcmp0(self->answers_.locked_hint_type, "b") == 0) {
      return g_variant_new_boolean(self->answers_.locked_hint);
    }
    return g_variant_new_string("no");
  }

  bool serve(const char* path, const std::string& xml) {
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(xml.c_str(), nullptr);
    if (node == nullptr) return false;
    static const GDBusInterfaceVTable kVTable = {on_method, on_property, nullptr, {}};
    const guint id = g_dbus_connection_register_object(conn_, path, node->interfaces[0], &kVTable,
                                                       this, nullptr, nullptr);
    g_dbus_node_info_unref(node);
    return id != 0;
  }
  bool own(const char* name) {
    GVariant* reply = g_dbus_connection_call_sync(
        conn_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "RequestName", g_variant_new("(su)", name, 4u), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (reply == nullptr) return false;
    guint32 result = 0;
    g_variant_get(reply, "(u)", &result);
    g_variant_unref(reply);
    if (result == 1) owned_.push_back(name);
    return result == 1;  // primary owner
  }
  void release_names() {
    for (const char* name : owned_) {
      GVariant* reply = g_dbus_connection_call_sync(
          conn_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
          "ReleaseName", g_variant_new("(s)", name), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
          nullptr, nullptr);
      if (reply != nullptr) g_variant_unref(reply);
    }
  }

  bool publish() {
    bool ok = true;
    if (answers_.logind != Answers::Logind::kAbsent) {
      const char* session = answers_.logind == Answers::Logind::kSessionOfPid ? kPidSession
                                                                              : kAutoSession;
      ok = ok && serve("/org/freedesktop/login1", manager_xml()) &&
           serve(session, session_xml(answers_.locked_hint_type)) &&
           own("org.freedesktop.login1");
    }
    if (answers_.screensaver_active) {
      ok = ok && serve("/org/freedesktop/ScreenSaver", screensaver_xml()) &&
           own("org.freedesktop.ScreenSaver");
    }
    return ok;
  }

  void run() {
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    loop_ = g_main_loop_new(context, FALSE);
    conn_ = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    const bool ok = conn_ != nullptr && publish();
    // Ready only once the loop runs, so a quit from the destructor is never lost.
    GSource* idle = g_idle_source_new();
    auto signal = [this, ok] { ready_.set_value(ok); };
    using Signal = decltype(signal);
    g_source_set_callback(
        idle,
        [](gpointer p) -> gboolean {
          (*static_cast<Signal*>(p))();
          return G_SOURCE_REMOVE;
        },
        &signal, nullptr);
    g_source_attach(idle, context);
    g_source_unref(idle);
    g_main_loop_run(loop_);
    if (conn_ != nullptr) {
      release_names();
      g_dbus_connection_close_sync(conn_, nullptr, nullptr);
      g_object_unref(conn_);
    }
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  const std::string address_;
  const Answers answers_;
  std::promise<bool> ready_;
  std::thread thread_;
  GMainLoop* loop_ = nullptr;
  GDBusConnection* conn_ = nullptr;
  std::vector<const char*> owned_;
  bool ok_ = false;
};

TEST(LogindDesktopProbe, AnswersFromLogindThenTheScreenSaver) {
  gchar* daemon = g_find_program_in_path("dbus-daemon");
  if (daemon == nullptr) GTEST_SKIP() << "dbus-daemon is not installed; no private bus to test on";
  g_free(daemon);
  GTestDBus* bus = g_test_dbus_new(G_TEST_DBUS_NONE);
  g_test_dbus_up(bus);
  const std::string address = g_test_dbus_get_bus_address(bus);

  using L = Answers::Logind;
  struct Case {
    const char* name;
    Answers answers;
    bool reachable;
  };
  const Case kCases[] = {
      {"session of this process unlocked", {L::kSessionOfPid, false, "b", {}}, true},
      {"session of this process locked", {L::kSessionOfPid, true, "b", {}}, false},
      {"a locked session wins over an idle screen saver", {L::kSessionOfPid, true, "b", false},
       false},
      {"no session for the pid, the auto session unlocked", {L::kAutoSessionOnly, false, "b", {}},
       true},
      {"no session for the pid, the auto session locked", {L::kAutoSessionOnly, true, "b", {}},
       false},
      {"a hint of the wrong type falls through to the screen saver",
       {L::kSessionOfPid, false, "s", false}, true},
      {"a hint of the wrong type and nothing else", {L::kSessionOfPid, false, "s", {}}, false},
      {"no logind, screen saver off", {L::kAbsent, false, "b", false}, true},
      {"no logind, screen saver on", {L::kAbsent, false, "b", true}, false},
      {"nobody answers", {L::kAbsent, false, "b", {}}, false},
  };
  const LogindDesktopProbe probe(BusAddresses{address, address});
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    StandInServices services(address, c.answers);
    ASSERT_TRUE(services.ok());
    EXPECT_EQ(probe.desktop_reachable(), c.reachable);
  }

  g_test_dbus_down(bus);
  g_object_unref(bus);
}

TEST(LogindDesktopProbe, UnreachableBusesReadAsUnreachableDesktop) {
  const LogindDesktopProbe probe(
      BusAddresses{"unix:path=/nonexistent/corvane-system-bus", "unix:path=/nonexistent/corvane-session-bus"});
  EXPECT_FALSE(probe.desktop_reachable());
}

}  // namespace
}  // namespace corvane
