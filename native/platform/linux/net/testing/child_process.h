// Test support: running the helper programs the tests rely on (openssl,
// minisign, node) with arguments only, no shell, each bounded in time.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/result.h"

namespace corvane::testing_support {

// Runs `argv` to its end with `input` on its standard input; answers its
// standard output, or an error naming the program and its standard error
// when it fails or runs longer than `timeout_ms`.
Result<std::string> run_program(const std::vector<std::string>& argv, const std::string& input = "",
                                int timeout_ms = 20000);

// A program left running: its standard input stays open until stop().
struct RunningProgram {
  pid_t pid = -1;
  int stdin_fd = -1;
  int stdout_fd = -1;
};

Result<RunningProgram> start_program(const std::vector<std::string>& argv);
// Reads one line of its standard output, waiting at most `timeout_ms`.
Result<std::string> read_line(RunningProgram& program, int timeout_ms);
void stop_program(RunningProgram& program);

// A fresh folder under the system's temporary folder, removed by the caller.
Result<std::filesystem::path> make_temp_dir(const std::string& prefix);

}  // namespace corvane::testing_support
