// Diagnostic lines of the native side ("[SESSION] ...", "[ML] ...").
// In the desktop program they go to standard error; corvane-script installs a
// sink that turns each into a {"log": LINE} line. Safe to call from any thread;
// the sink is called with a lock held, so it must not log itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

using LogSink = std::function<void(std::string_view line)>;

// Writes one line (no trailing newline expected).
void log_line(std::string_view line);

// Replaces the sink; an empty function restores standard error. Returns the old one.
LogSink set_log_sink(LogSink sink);

}  // namespace corvane
