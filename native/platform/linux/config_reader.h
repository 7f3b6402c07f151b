// Small strict readers for our own configuration documents: a key is read by
// its JSON type only and a failure names the key's path, so a broken file is
// told precisely at build time. Pure functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane::config_reader {

using Json = nlohmann::json;

// The member `key` of object `obj`; `where` is the object's path for messages.
Result<const Json*> member(const Json& obj, std::string_view where, std::string_view key);
Result<std::string> text(const Json& obj, std::string_view where, std::string_view key);
Result<bool> flag(const Json& obj, std::string_view where, std::string_view key);
Result<int> positive_int(const Json& obj, std::string_view where, std::string_view key);
Result<std::vector<std::string>> texts(const Json& obj, std::string_view where, std::string_view key);
// A key that may be absent or null.
Result<std::optional<std::string>> optional_text(const Json& obj, std::string_view where,
                                                 std::string_view key);
Result<std::optional<int>> optional_positive_int(const Json& obj, std::string_view where,
                                                 std::string_view key);

}  // namespace corvane::config_reader
