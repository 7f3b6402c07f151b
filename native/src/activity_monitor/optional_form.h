// How the monitor's log lines print an optional value: None when absent,
// Some(...) around it when present; a text stands between double quotes with
// backslash escapes, so that a title or id cannot break the line. Pure; safe
// from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// "\"a\\\"b\"": quotes, backslashes and control characters escaped.
std::string quoted_text(std::string_view text);

std::string optional_form(const std::optional<std::string>& value);
std::string optional_form(const std::optional<uint64_t>& value);

}  // namespace corvane
