// Reading the arguments of the network plugins' commands (and of the
// credential commands) with the shell's wording for a bad argument, which
// names the key and the command as the front end called it. Pure; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane::bridge_args {

[[nodiscard]] Result<std::string> text(const nlohmann::json& args, std::string_view key, std::string_view command);
// A whole number of at least 0, as request, body and update ids are.
[[nodiscard]] Result<uint64_t> id(const nlohmann::json& args, std::string_view key, std::string_view command);
// None when the key is missing or null.
[[nodiscard]] Result<std::optional<uint64_t>> optional_count(const nlohmann::json& args, std::string_view key,
                                                             std::string_view command);

std::string invalid(std::string_view key, std::string_view command, std::string_view message);

}  // namespace corvane::bridge_args
