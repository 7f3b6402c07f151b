// Strict readers of JSON values sent by the front end or read back from our own
// files: a value is read by its JSON type only (no coercion of "120" or 120.0),
// and a failure carries the reader's message about that one value, without a
// path. Record readers (work context, app context, ...) are built from these.
// Pure functions; safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane::json_read {

using Json = nlohmann::json;

[[nodiscard]] Result<std::string> text(const Json& v);
[[nodiscard]] Result<bool> boolean(const Json& v);
[[nodiscard]] Result<int32_t> i32(const Json& v);
[[nodiscard]] Result<uint32_t> u32(const Json& v);
[[nodiscard]] Result<uint64_t> u64(const Json& v);

// The message for a required key that is absent, e.g. "missing field `seq`".
std::string missing_field(const std::string& key);

}  // namespace corvane::json_read
