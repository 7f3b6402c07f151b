// Parsing JSON text that comes from outside the process: the page's bridge
// messages, script lines, the classifier's files, the semantic artifact, the
// update feed. The value a parse yields is later copied, compared and dumped by
// code that recurses once per level of nesting, so a document nested deeper than
// `kMaxJsonDepth` is refused during the parse, before any such value exists.
// Pure functions; safe from any thread; never throw.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane {

// Arrays and objects may nest this many levels; the next opening bracket
// inside them is refused.
inline constexpr std::size_t kMaxJsonDepth = 128;

// The error texts of `parse_json`.
inline constexpr std::string_view kJsonNotValid = "not valid JSON";
std::string json_too_deep_message();  // "nested deeper than 128 levels"
bool is_json_too_deep(std::string_view error);

// The one JSON document in `text` (surrounding white space allowed). With
// `on_event`, it sees the parse as nlohmann::json::parse's callback does.
[[nodiscard]] Result<nlohmann::json> parse_json(
    std::string_view text, const nlohmann::json::parser_callback_t& on_event = nullptr);

}  // namespace corvane
