// The body of the command assert_topmost: the front end's wish to keep the
// timer bar on top, gated by its page-load epoch and growing sequence
// number. Runs on the UI thread inside the command; the gate's lock is
// released before any pin is requested.
#pragma once

#include <cstdint>

#include "topmost/window_platform.h"

namespace corvane {

void assert_topmost(const WindowPlatform& p, uint32_t epoch, uint64_t seq, bool desired);

}  // namespace corvane
