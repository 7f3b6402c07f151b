// Parsing of the classifier's own files. On top of plain JSON it refuses a
// record that names one of its fields twice: a file that says two things about
// one field is damaged, and taking either value would hide that. Keys the
// record does not know are skipped unexamined, repeated or not.
// Pure; safe from any thread; never throws.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "common/result.h"

namespace corvane {

// Records are the objects at nesting depth `record_depth` (0: the document
// itself, 1: the elements of a top-level array); `fields` are their keys.
struct RecordKeys {
  size_t record_depth;
  std::span<const std::string_view> fields;
};

[[nodiscard]] Result<nlohmann::json> parse_json_strict(std::string_view text, RecordKeys records);

// A JSON number (integer or fraction notation) as a 32-bit float; magnitudes
// beyond the float range become infinities. Null and every other type fail.
[[nodiscard]] Result<float> read_f32(const nlohmann::json& v);

}  // namespace corvane
