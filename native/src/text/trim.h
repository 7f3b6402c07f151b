// Trimming of leading and trailing Unicode white space (the White_Space
// property, so U+00A0 and U+3000 go too). Returns a view into the input.
// Pure; safe from any thread.
#pragma once

#include <string_view>

namespace corvane::text {

std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);

}  // namespace corvane::text
