// Reading a call's arguments by its command's row: one key after the other in
// the row's order, so the first key that is missing or cannot be read is the
// one reported. Pure; safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "lib/command_table.h"

namespace corvane {

// The shell's argument error: names the key and the command and carries the
// reader's message.
std::string invalid_args_error(std::string_view command, std::string_view key,
                               std::string_view message);

[[nodiscard]] Result<CommandArgs> read_command_args(const CommandSpec& command,
                                                    const nlohmann::json& args);

}  // namespace corvane
