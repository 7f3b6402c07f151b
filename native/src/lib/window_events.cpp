#include "lib/window_events.h"

namespace corvane {

void handle_window_event(ArmedWebviews& armed, TopmostState& topmost, std::string_view label,
                         WindowEvent event) {
  if (event != WindowEvent::kDestroyed) return;
  armed.disarm(label);
  if (label != kMainWindowLabel) return;
  // An exchange, not a plain store: the watch task reads the slot on a worker.
  topmost.main_window_handle.exchange(0);
}

}  // namespace corvane
