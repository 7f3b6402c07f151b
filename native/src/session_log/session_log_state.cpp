#include "session_log/session_log_state.h"

namespace corvane {

std::atomic<bool> DIAG_ENABLED{false};
OnceCell<std::filesystem::path> HARNESS_DIR;
OnceCell<std::filesystem::path> LOG_DIR;

void reset_session_log_state_for_test() {
  DIAG_ENABLED.store(false);
  HARNESS_DIR.reset_for_test();
  LOG_DIR.reset_for_test();
}

}  // namespace corvane
