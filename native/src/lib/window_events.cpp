#include "lib/window_events.h"

#include "topmost/topmost_state.h"

namespace corvane {

void handle_window_event(ArmedWebviews& armed, std::string_view label, WindowEvent event) {
  if (event != WindowEvent::kDestroyed) return;
  armed.disarm(label);
  if (label != kMainWindowLabel) return;
  // An exchange, not a plain store: the watch task reads the slot on a worker.
  MAIN_WINDOW_HANDLE.exchange(0);
}

}  // namespace corvane
