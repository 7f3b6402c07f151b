#include "platform/linux/unix_signal_notices.h"

#include <glib-unix.h>

#include <csignal>
#include <utility>

namespace corvane {
namespace {

guint watch_signal(GMainContext* context, int signum, GSourceFunc callback, gpointer data) {
  GSource* source = g_unix_signal_source_new(signum);
  g_source_set_callback(source, callback, data, nullptr);
  const guint id = g_source_attach(source, context);
  g_source_unref(source);
  return id;
}

void unwatch(GMainContext* context, guint& id) {
  if (id == 0) return;
  if (GSource* source = g_main_context_find_source_by_id(context, id)) g_source_destroy(source);
  id = 0;
}

}  // namespace

Status UnixSignalNotices::start(Notify notify) {
  stop();
  notify_ = std::move(notify);
  term_id_ = watch_signal(context_, SIGTERM, &UnixSignalNotices::on_signal, &term_);
  interrupt_id_ = watch_signal(context_, SIGINT, &UnixSignalNotices::on_signal, &interrupt_);
  if (term_id_ == 0 || interrupt_id_ == 0) {
    stop();
    return make_error("g_unix_signal_source_new failed");
  }
  return {};
}

void UnixSignalNotices::stop() {
  unwatch(context_, term_id_);
  unwatch(context_, interrupt_id_);
  notify_ = nullptr;
}

gboolean UnixSignalNotices::on_signal(gpointer data) {
  auto* watch = static_cast<Watch*>(data);
  if (watch->self->notify_) watch->self->notify_(watch->reason);
  // A second signal is told too; the program's end counts the first.
  return G_SOURCE_CONTINUE;
}

}  // namespace corvane
