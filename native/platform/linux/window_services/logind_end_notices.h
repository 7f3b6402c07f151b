// LogindEndNotices: the end notices that logind sends on the system bus:
// PrepareForShutdown(true) as the system is about to power off or restart,
// and SessionRemoved for this process's session as the desktop session is
// over. start() opens a thread of its own, whose own main context carries
// the subscriptions; the notices come on that thread. Without logind on the
// bus start() fails and nothing is told. start() and stop() from one thread
// (the UI thread).
#pragma once

#include <gio/gio.h>

#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/end_notices.h"
#include "platform/linux/sensing/logind_desktop_probe.h"

namespace corvane {

class LogindEndNotices final : public EndNotices {
 public:
  // An empty address: the standard system bus.
  explicit LogindEndNotices(BusAddresses buses = {}) : buses_(std::move(buses)) {}
  ~LogindEndNotices() override { stop(); }
  LogindEndNotices(const LogindEndNotices&) = delete;
  LogindEndNotices& operator=(const LogindEndNotices&) = delete;

  Status start(Notify notify) override;
  void stop() override;

  // The session whose removal ends the program, once started. Its thread,
  // or any thread after start() returned.
  const std::string& session_path() const { return session_path_; }

 private:
  static void on_manager_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                const gchar* signal, GVariant* params, gpointer self);
  // The watch's thread.
  Status subscribe();
  void unsubscribe();

  const BusAddresses buses_;
  Notify notify_;
  std::string session_path_;
  GDBusConnection* bus_ = nullptr;
  bool private_bus_ = false;
  guint subscription_ = 0;
  std::mutex mu_;  // guards context_ and loop_
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::thread thread_;
};

}  // namespace corvane
