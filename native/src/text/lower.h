// Full Unicode lower-casing of UTF-8 text (the root locale's mapping, with
// one-to-many mappings such as U+0130 and the final-sigma rule), as every
// case-insensitive comparison of the core uses it. Pure; safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvane::text {

std::string to_lower(std::string_view text);

// Appends the lower-cased text to `out`; lets hot paths reuse a buffer.
void append_lower(std::string_view text, std::string& out);

}  // namespace corvane::text
