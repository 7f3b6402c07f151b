// The diagnostics recorder's process-wide cells: the recording switch and the
// two folders it writes to. They are read without a lock by the command
// dispatcher and the sizing report, so the switch is an atomic and the folders
// are set once (by opening the recorder) and never change afterwards.
#pragma once

#include <atomic>
#include <filesystem>

#include "session_log/once_cell.h"

namespace corvane {

// Recording on or off; off at start.
extern std::atomic<bool> DIAG_ENABLED;

// The folder of the daily record files (`harness-c` under the application
// data folder); unset until the recorder is opened.
extern OnceCell<std::filesystem::path> HARNESS_DIR;

// The application data folder that holds the recording marker; unset until
// the recorder is opened.
extern OnceCell<std::filesystem::path> LOG_DIR;

// Tests only: back to the start-up state (off, both folders unset).
void reset_session_log_state_for_test();

}  // namespace corvane
