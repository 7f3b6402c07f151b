// LogindSessionNotices: the lock and unlock notices of this user's session
// from logind (system bus): the session's Lock and Unlock signals and the
// changes of its LockedHint. Where logind is not on the bus, the desktop's
// screen saver (session bus) stands in with ActiveChanged. The two signals of
// one lock (the request and the hint that follows) are told once: a notice
// is delivered only when it changes the state last told. open() and listen()
// run on the session thread, whose own main context carries the
// subscriptions (destroy it there too, or after listen() returned); stop()
// may be called from any thread.
#pragma once

#include <gio/gio.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/sensing/logind_desktop_probe.h"
#include "platform/session_notices.h"

namespace corvane {

class LogindSessionNotices final : public SessionNotices {
 public:
  // Empty addresses: the standard buses.
  explicit LogindSessionNotices(BusAddresses buses = {});
  ~LogindSessionNotices() override;
  LogindSessionNotices(const LogindSessionNotices&) = delete;
  LogindSessionNotices& operator=(const LogindSessionNotices&) = delete;

  Status open() override;
  void listen(const Deliver& deliver) override;

  // Ends listen(); safe from any thread, also before listen() began.
  void stop() override;

  // Where the notices come from once opened: the session's object path, or
  // the screen saver's name. Session thread.
  const std::string& source() const { return source_; }

 private:
  struct Connection {
    GDBusConnection* connection;
    bool is_private;  // ours to close
  };
  struct Subscription {
    GDBusConnection* connection;
    guint id;
  };

  static void on_session_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                const gchar* signal, GVariant* params, gpointer self);
  static void on_properties_changed(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                    const gchar*, GVariant* params, gpointer self);
  static void on_screensaver_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                    const gchar*, GVariant* params, gpointer self);

  Status open_logind(std::string& why);
  Status open_screensaver();
  void tell(bool locked);
  void stop_locked();
  // Session thread (or any thread once listen() is over).
  void close();

  const BusAddresses buses_;
  std::mutex mu_;  // guards the context, the loop and the stop request
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  bool stop_requested_ = false;
  std::vector<Connection> connections_;
  std::vector<Subscription> subscriptions_;
  std::string source_;
  const Deliver* deliver_ = nullptr;
  std::optional<bool> told_;
};

}  // namespace corvane
