// Parsing of the classifier's own files. On top of plain JSON it refuses an
// object that names a key twice: a file that says two things about one field
// is damaged, and taking either value would hide that. Pure; safe from any
// thread; never throws.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane {

[[nodiscard]] Result<nlohmann::json> parse_json_strict(std::string_view text);

// A JSON number (integer or fraction notation) as a 32-bit float; magnitudes
// beyond the float range become infinities. Null and every other type fail.
[[nodiscard]] Result<float> read_f32(const nlohmann::json& v);

}  // namespace corvane
