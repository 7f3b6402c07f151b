// The UI thread: the main thread, which runs the GTK loop. Work for windows
// and web views is handed to it from any thread; it runs in posting order.
#pragma once

#include <functional>

namespace corvane {

// Marks the calling thread as the UI thread; called once, before the loop runs.
void mark_ui_thread();
bool on_ui_thread();

// Queues `task` on the GTK main loop; safe from any thread, never runs it inline.
void post_to_ui(std::function<void()> task);

// Runs `task` now when called on the UI thread, else queues it.
void run_on_ui(std::function<void()> task);

}  // namespace corvane
