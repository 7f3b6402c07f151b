// The program file that an update replaces: the AppImage the program was
// started from (the AppImage runtime names it in $APPIMAGE), else the
// running executable. The replacement is atomic: the new bytes go to a
// temporary file beside the program, are flushed to disk, get the old file's
// permissions and are renamed over it, so a crash or a full disk leaves
// either the old program or the new one, never half of one. Any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace corvane {

// `appimage` is the value of $APPIMAGE, if any; it counts only when it names
// a regular file by an absolute path.
Result<std::filesystem::path> program_file_path(std::optional<std::string_view> appimage);

Status replace_program_file(const std::filesystem::path& program, std::string_view bytes);

// The arguments the process was started with (argv[0] first), as the kernel
// keeps them; empty when they cannot be read.
std::vector<std::string> launch_arguments();

// Replaces the process with a fresh start of `program` and `argv`. Unlike
// /proc/self/exe, which still names the file the process was started from
// once that file is replaced, the path reaches the new program. Returns only
// when that failed.
Status exec_program(const std::filesystem::path& program, const std::vector<std::string>& argv);

}  // namespace corvane
