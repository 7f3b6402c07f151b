// Lets Xlib be used from several threads (the sensing threads open their own
// connections). Must run before GTK opens its display. Kept apart because
// Xlib's headers define macros (Status, None, ...) that clash with ours.
#pragma once

namespace corvane {

void init_x11_threads();

}  // namespace corvane
