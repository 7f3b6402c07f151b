// The listener of window events: the shell calls handle_window_event on the UI
// thread for every event of every window. Only a window's destruction matters
// here: its label is disarmed (a new window under that label will be armed
// afresh), and when it is the timer window `main` its remembered native handle
// is dropped so that the timer-bar watch looks the window up again.
#pragma once

#include <string_view>

#include "crash_recovery/armed_webviews.h"
#include "topmost/topmost_state.h"

namespace corvane {

enum class WindowEvent {
  kCloseRequested,
  kDestroyed,
  kMoved,
  kResized,
  kFocusChanged,
  kOther,
};

// The label of the timer window, compared byte for byte.
inline constexpr std::string_view kMainWindowLabel = "main";

void handle_window_event(ArmedWebviews& armed, TopmostState& topmost, std::string_view label,
                         WindowEvent event);

}  // namespace corvane
