#include "platform/linux/x11_threads.h"

#include <X11/Xlib.h>

namespace corvane {

void init_x11_threads() { XInitThreads(); }

}  // namespace corvane
