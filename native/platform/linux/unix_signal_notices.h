// UnixSignalNotices: SIGTERM and SIGINT as end notices. GLib's signal watch
// turns each signal into a wake-up of the main context (its handler only
// writes to a pipe), so the notice comes on the thread that runs that
// context: the UI thread, for the default context. start() and stop() on
// that thread too.
#pragma once

#include <glib.h>

#include "platform/end_notices.h"

namespace corvane {

class UnixSignalNotices final : public EndNotices {
 public:
  // Null: the default main context.
  explicit UnixSignalNotices(GMainContext* context = nullptr) : context_(context) {}
  ~UnixSignalNotices() override { stop(); }
  UnixSignalNotices(const UnixSignalNotices&) = delete;
  UnixSignalNotices& operator=(const UnixSignalNotices&) = delete;

  Status start(Notify notify) override;
  void stop() override;

 private:
  struct Watch {
    UnixSignalNotices* self;
    EndReason reason;
  };
  static gboolean on_signal(gpointer watch);

  GMainContext* context_;
  Notify notify_;
  Watch term_{this, EndReason::kTerminate};
  Watch interrupt_{this, EndReason::kInterrupt};
  guint term_id_ = 0;
  guint interrupt_id_ = 0;
};

}  // namespace corvane
