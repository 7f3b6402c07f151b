// Lock notices from a private D-Bus daemon: a stand-in for logind (or the
// screen saver) owns its name there and sends the signals a real session
// sends; under Xvfb with openbox the unlock puts the timer bar back on top.
#include "platform/linux/window_services/logind_session_notices.h"
#include "platform/linux/window_services/logind_end_notices.h"

#include <gio/gio.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/log.h"
#include "platform/fake/fake_platform.h"
#include "platform/linux/sensing/x11_monitor_info.h"
#include "platform/linux/sensing/x_connection.h"
#include "platform/linux/testing/x_session.h"
#include "platform/linux/window_services/x11_window_system.h"
#include "session_window/session_monitor.h"
#include "session_window/session_notice.h"
#include "session_window/session_state.h"
#include "topmost/topmost_pin.h"
#include "topmost/topmost_state.h"

namespace corvane {
namespace {

using testing_x::wait_until;

constexpr const char* kSessionPath = "/org/freedesktop/login1/session/_7";

// What the stand-in offers on the bus.
enum class StandIn { kLogind, kLogindWithoutSessionOfPid, kScreenSaverOnly };

// Serves logind's Manager (or only owns the screen saver's name) from a
// thread of its own and sends signals for the test.
class BusStandIn {
 public:
  BusStandIn(std::string address, StandIn kind) : address_(std::move(address)), kind_(kind) {
    std::future<bool> ready = ready_.get_future();
    thread_ = std::thread([this] { run(); });
    ok_ = ready.get();
  }
  ~BusStandIn() {
    g_main_loop_quit(loop_);
    thread_.join();
  }
  bool ok() const { return ok_; }

  void session_signal(const char* name) {
    emit(kLogindName, kSessionPath, "org.freedesktop.login1.Session", name, nullptr);
  }
  void locked_hint(bool locked) {
    GVariantBuilder changed;
    g_variant_builder_init(&changed, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&changed, "{sv}", "LockedHint", g_variant_new_boolean(locked));
    emit(kLogindName, kSessionPath, "org.freedesktop.DBus.Properties", "PropertiesChanged",
         g_variant_new("(sa{sv}as)", "org.freedesktop.login1.Session", &changed, nullptr));
  }
  void manager_signal(const char* name, GVariant* params) {
    emit(kLogindName, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", name, params);
  }
  void screensaver_active(bool active) {
    emit(kSaverName, "/org/freedesktop/ScreenSaver", kSaverName, "ActiveChanged",
         g_variant_new("(b)", active));
  }

 private:
  static constexpr const char* kLogindName = "org.freedesktop.login1";
  static constexpr const char* kSaverName = "org.freedesktop.ScreenSaver";

  void emit(const char*, const char* path, const char* interface, const char* name,
            GVariant* params) {
    g_dbus_connection_emit_signal(conn_, nullptr, path, interface, name, params, nullptr);
    g_dbus_connection_flush_sync(conn_, nullptr, nullptr);
  }

  static void on_method(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                        const gchar* method, GVariant*, GDBusMethodInvocation* invocation,
                        gpointer self_ptr) {
    auto* self = static_cast<BusStandIn*>(self_ptr);
    if (g_strcmp0(method, "GetSessionByPID") == 0 &&
        self->kind_ == StandIn::kLogindWithoutSessionOfPid) {
      g_dbus_method_invocation_return_dbus_error(
          invocation, "org.freedesktop.login1.NoSessionForPID", "no session for this process");
      return;
    }
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", kSessionPath));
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
    return result == 1;
  }

  bool publish() {
    if (kind_ == StandIn::kScreenSaverOnly) return own(kSaverName);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(
        "<node><interface name='org.freedesktop.login1.Manager'>"
        "<method name='GetSessionByPID'><arg type='u' direction='in'/>"
        "<arg type='o' direction='out'/></method>"
        "<method name='GetSession'><arg type='s' direction='in'/>"
        "<arg type='o' direction='out'/></method></interface></node>",
        nullptr);
    static const GDBusInterfaceVTable kVTable = {on_method, nullptr, nullptr, {}};
    const guint id = g_dbus_connection_register_object(
        conn_, "/org/freedesktop/login1", node->interfaces[0], &kVTable, this, nullptr, nullptr);
    g_dbus_node_info_unref(node);
    return id != 0 && own(kLogindName);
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
      g_dbus_connection_close_sync(conn_, nullptr, nullptr);
      g_object_unref(conn_);
    }
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  const std::string address_;
  const StandIn kind_;
  std::promise<bool> ready_;
  std::thread thread_;
  GMainLoop* loop_ = nullptr;
  GDBusConnection* conn_ = nullptr;
  bool ok_ = false;
};

// The log lines, written from the session thread and read by the test.
class Logs {
 public:
  Logs() {
    previous_ = set_log_sink([this](std::string_view line) {
      std::lock_guard<std::mutex> guard(mu_);
      lines_.emplace_back(line);
    });
  }
  ~Logs() { set_log_sink(std::move(previous_)); }
  std::vector<std::string> lines() {
    std::lock_guard<std::mutex> guard(mu_);
    return lines_;
  }
  bool has(const std::string& line) {
    const std::vector<std::string> all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }

 private:
  std::mutex mu_;
  std::vector<std::string> lines_;
  LogSink previous_;
};

class PrivateBus : public ::testing::Test {
 protected:
  void SetUp() override {
    gchar* daemon = g_find_program_in_path("dbus-daemon");
    if (daemon == nullptr) GTEST_SKIP() << "dbus-daemon is not installed; no private bus";
    g_free(daemon);
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(bus_);
    address_ = g_test_dbus_get_bus_address(bus_);
  }
  void TearDown() override {
    if (bus_ == nullptr) return;
    g_test_dbus_down(bus_);
    g_object_unref(bus_);
  }

  // The session thread on `source`, each notice going to `deliver`.
  std::thread listen(LogindSessionNotices& source, SessionNotices::Deliver deliver) {
    return std::thread(
        [&source, deliver = std::move(deliver)] { session_monitor_thread(source, deliver); });
  }

  std::vector<std::string> events(const FakeShell& shell) {
    std::vector<std::string> out;
    for (const EmittedEvent& e : shell.emitted()) out.push_back(e.name);
    return out;
  }

  GTestDBus* bus_ = nullptr;
  std::string address_;
};

TEST_F(PrivateBus, LogindLockAndUnlockReachTheFrontEndAndPinTheBar) {
  CORVANE_X_SESSION(x);
  // The timer bar, not yet on top.
  xcb_connection_t* client = xcb_connect(x.display().c_str(), nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(client)).data->root;
  const xcb_window_t bar = xcb_generate_id(client);
  xcb_create_window(client, XCB_COPY_FROM_PARENT, bar, root, 760, 0, 400, 40, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  ASSERT_TRUE(testing_x::map_until_viewable(client, bar));
  auto connection = std::make_shared<XConnection>(x.display());
  X11WindowSystem windows(connection);
  X11MonitorInfo monitors(connection);
  ASSERT_TRUE(wait_until([&] { return windows.window_state(bar).visible; }));
  ASSERT_FALSE(windows.window_state(bar).above);

  BusStandIn logind(address_, StandIn::kLogind);
  ASSERT_TRUE(logind.ok());
  Logs logs;
  FakePlatform fake;
  fake.shell.set_native_window_handle("main", bar);
  TopmostState topmost;
  SessionState session;
  const WindowPlatform p{fake.clock, fake.scheduler, fake.shell, windows,
                         monitors,   topmost,        session};
  ASSERT_EQ(topmost.accept_wish(1, 1, true), TopmostFollowUp::kPin);
  const SessionNoticeTargets app{fake.shell, [p] { request_pin_topmost(p); }};

  LogindSessionNotices source(BusAddresses{address_, address_});
  std::thread thread =
      listen(source, [&app, &session](SessionNotice n) { on_session_notice(n, session, &app); });
  ASSERT_TRUE(wait_until([&] { return logs.has("[SESSION] Session monitor started"); }));

  // The flag turns before the event goes out, so wait for the event too.
  logind.session_signal("Lock");
  EXPECT_TRUE(wait_until([&] { return session.locked() && !events(fake.shell).empty(); }));
  // The hint that follows the request tells the same lock again: one event.
  logind.locked_hint(true);
  logind.session_signal("Unlock");
  EXPECT_TRUE(wait_until([&] { return !session.locked() && events(fake.shell).size() >= 2; }));
  EXPECT_THAT(events(fake.shell), ::testing::ElementsAre("session-locked", "session-unlocked"));
  EXPECT_THAT(logs.lines(), ::testing::ElementsAre("[SESSION] Session monitor started",
                                                   "[SESSION] Workstation locked",
                                                   "[SESSION] Workstation unlocked"));

  // The unlock asked for the pin; the UI thread (here the test's) carries it out.
  fake.scheduler.run_until_idle();
  EXPECT_TRUE(wait_until([&] { return windows.window_state(bar).above; }));

  // A lock told by the hint alone counts too.
  logind.locked_hint(true);
  EXPECT_TRUE(wait_until([&] { return session.locked(); }));

  source.stop();
  thread.join();
  xcb_disconnect(client);
}

TEST_F(PrivateBus, FindsTheDisplaySessionOfAProcessOutsideAnySession) {
  BusStandIn logind(address_, StandIn::kLogindWithoutSessionOfPid);
  ASSERT_TRUE(logind.ok());
  Logs logs;
  std::vector<SessionNotice> got;
  std::mutex mu;
  LogindSessionNotices source(BusAddresses{address_, address_});
  std::thread thread = listen(source, [&](SessionNotice n) {
    std::lock_guard<std::mutex> guard(mu);
    got.push_back(n);
  });
  ASSERT_TRUE(wait_until([&] { return logs.has("[SESSION] Session monitor started"); }));
  logind.session_signal("Lock");
  EXPECT_TRUE(wait_until([&] {
    std::lock_guard<std::mutex> guard(mu);
    return got == std::vector<SessionNotice>{SessionNotice::kLock};
  }));
  source.stop();
  thread.join();
}

TEST_F(PrivateBus, TheScreenSaverStandsInWithoutLogind) {
  BusStandIn saver(address_, StandIn::kScreenSaverOnly);
  ASSERT_TRUE(saver.ok());
  Logs logs;
  std::vector<SessionNotice> got;
  std::mutex mu;
  LogindSessionNotices source(BusAddresses{address_, address_});
  std::thread thread = listen(source, [&](SessionNotice n) {
    std::lock_guard<std::mutex> guard(mu);
    got.push_back(n);
  });
  ASSERT_TRUE(wait_until([&] { return logs.has("[SESSION] Session monitor started"); }));
  saver.screensaver_active(true);
  saver.screensaver_active(false);
  EXPECT_TRUE(wait_until([&] {
    std::lock_guard<std::mutex> guard(mu);
    return got == std::vector<SessionNotice>{SessionNotice::kLock, SessionNotice::kUnlock};
  }));
  source.stop();
  thread.join();
}

TEST(LogindSessionNotices, WithoutABusTheThreadEndsWithOneLine) {
  Logs logs;
  LogindSessionNotices source(BusAddresses{"unix:path=/nonexistent/system_bus_socket",
                                           "unix:path=/nonexistent/session_bus_socket"});
  session_monitor_thread(source, [](SessionNotice) {});
  const std::vector<std::string> lines = logs.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0],
              ::testing::StartsWith("[SESSION] g_dbus_connection_new_for_address_sync failed: "));
}

// The end notices from the same stand-in: a shutdown that starts and the
// removal of this process's session end the program; a shutdown called off
// and another session's removal do not.
TEST_F(PrivateBus, LogindEndNoticesTellAShutdownAndTheEndOfThisSessionOnly) {
  BusStandIn logind(address_, StandIn::kLogind);
  ASSERT_TRUE(logind.ok());
  struct Case {
    const char* signal;
    GVariant* (*params)();
    std::vector<EndReason> told;
  };
  const Case cases[] = {
      {"PrepareForShutdown", [] { return g_variant_new("(b)", TRUE); }, {EndReason::kSystemShutdown}},
      {"PrepareForShutdown", [] { return g_variant_new("(b)", FALSE); }, {}},
      {"SessionRemoved", [] { return g_variant_new("(so)", "7", kSessionPath); }, {EndReason::kSessionEnd}},
      {"SessionRemoved", [] { return g_variant_new("(so)", "8", "/org/freedesktop/login1/session/_8"); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    std::mutex mu;
    std::vector<EndReason> told;
    LogindEndNotices notices(BusAddresses{address_, ""});
    ASSERT_TRUE(notices.start([&](EndReason reason) {
      std::lock_guard<std::mutex> guard(mu);
      told.push_back(reason);
    }));
    EXPECT_EQ(notices.session_path(), kSessionPath);
    logind.manager_signal(c.signal, c.params());
    // A signal that ends nothing is followed by one that does, so that the
    // wait ends on a delivery rather than on a time.
    logind.manager_signal("PrepareForShutdown", g_variant_new("(b)", TRUE));
    std::vector<EndReason> expected = c.told;
    expected.push_back(EndReason::kSystemShutdown);
    ASSERT_TRUE(wait_until([&] {
      std::lock_guard<std::mutex> guard(mu);
      return told.size() >= expected.size();
    }));
    notices.stop();
    EXPECT_EQ(told, expected);
  }
}

TEST(LogindEndNotices, WithoutABusStartFailsAndNamesIt) {
  LogindEndNotices notices(BusAddresses{"unix:path=/nonexistent/system_bus_socket", ""});
  const Status started = notices.start([](EndReason) { ADD_FAILURE() << "told without a bus"; });
  ASSERT_FALSE(started);
  EXPECT_THAT(started.error(), ::testing::StartsWith("[shutdown] no system bus: "));
}

}  // namespace
}  // namespace corvane
