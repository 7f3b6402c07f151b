#include "topmost/topmost_state.h"

namespace corvane {

std::atomic<uint64_t> MAIN_WINDOW_HANDLE{0};

void reset_topmost_state_for_test() { MAIN_WINDOW_HANDLE.store(0); }

}  // namespace corvane
