#include "platform/linux/ui_thread.h"

#include <glib.h>

#include <atomic>
#include <thread>

namespace corvane {
namespace {

std::atomic<std::thread::id> g_ui_thread{};

gboolean run_task(gpointer data) {
  auto* task = static_cast<std::function<void()>*>(data);
  (*task)();
  return G_SOURCE_REMOVE;
}

void drop_task(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void mark_ui_thread() { g_ui_thread.store(std::this_thread::get_id()); }

bool on_ui_thread() { return g_ui_thread.load() == std::this_thread::get_id(); }

void post_to_ui(std::function<void()> task) {
  // An idle source on the default context always runs on the thread that runs
  // the GTK loop, unlike g_main_context_invoke, which may run it inline on a
  // worker that happens to acquire the context.
  g_idle_add_full(G_PRIORITY_DEFAULT, &run_task, new std::function<void()>(std::move(task)), &drop_task);
}

void run_on_ui(std::function<void()> task) {
  if (on_ui_thread()) {
    task();
    return;
  }
  post_to_ui(std::move(task));
}

}  // namespace corvane
