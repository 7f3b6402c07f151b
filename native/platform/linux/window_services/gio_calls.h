// GIO's D-Bus calls as the window services' watchers make them: an error's
// text taken once, the system or session bus (the shared one, or a private
// connection to a given address, as the tests give one), and a quit of a
// watcher's own main loop queued from any thread.
#pragma once

#include <gio/gio.h>

#include <string>

namespace corvane {

// The error's message (or "unknown error"); frees the error.
std::string take_gerror_message(GError* error);

// The shared bus of `type` when `address` is empty, else a private message
// bus connection to `address` (the caller closes it). Null with `why` when
// the bus cannot be had.
GDBusConnection* connect_bus(GBusType type, const std::string& address, std::string& why);

// Quits `loop` from inside `context`, so that a quit asked for before the
// loop runs is not lost: what is already queued there is served first.
void quit_loop_inside(GMainLoop* loop, GMainContext* context);

}  // namespace corvane
