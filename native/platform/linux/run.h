// The desktop program's start-up: registers the plugins, the window-event
// listener, the setup hook and the command dispatcher, builds the application
// context on a thread with an 8 MiB stack, opens the window `main` and runs
// the GTK loop on the calling (main) thread, which becomes the UI thread.
#pragma once

#include <functional>

namespace corvane {

struct CoreServices;

// Runs once on the UI thread when the loop starts, after `main` is created.
using SetupHook = std::function<void(CoreServices& services)>;

// Returns the process exit code: 0 when the loop ended normally, 101 when the
// context could not be built or the application could not run (one line on
// standard error says why). `--automation` lets a WebDriver session drive the
// window; without it automation is refused.
int run(int argc, char** argv, SetupHook setup);

}  // namespace corvane
