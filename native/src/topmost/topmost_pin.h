// Pinning the timer bar into the always-on-top band. The request functions
// may be called from any thread: each looks the window `main` up and hands
// the pin to the UI thread without waiting for it; a request that finds no
// window does nothing. The UI-thread operations read the wish again just
// before they pin, so a wish withdrawn in between is respected. Nothing here
// reports a failure.
#pragma once

#include "topmost/window_platform.h"

namespace corvane {

// Pins the bar when the wish is on.
void request_pin_topmost(const WindowPlatform& p);

// Pins the bar when the wish is on and the bar has lost its place.
void request_repin_if_lost(const WindowPlatform& p);

// Pins the bar, leaving the test of the wish to the pin itself.
void request_repin_topmost(const WindowPlatform& p);

// UI thread: the operations the requests hand over.
void pin_topmost(const WindowPlatform& p);
void repin_topmost_if_lost(const WindowPlatform& p);
// Keeps the bar's native handle in the topmost state for the watch.
void remember_main_window_handle(const WindowPlatform& p);

// The line of a bar that lost its place while the wish is on.
inline constexpr const char* kTopmostLostLine =
    "[TOPMOST] WS_EX_TOPMOST lost while desired \u2014 re-pinning";

}  // namespace corvane
