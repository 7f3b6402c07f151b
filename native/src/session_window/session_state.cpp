#include "session_window/session_state.h"

namespace corvane {

std::atomic<bool> SESSION_LOCKED{false};

void reset_session_state_for_test() { SESSION_LOCKED.store(false); }

}  // namespace corvane
