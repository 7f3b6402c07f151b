// Documents nested to a chosen depth, for the tests of every reader that must
// refuse one nested past kMaxJsonDepth.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::testing_support {

// `depth` arrays around `inner`: nested_arrays(2, "1") is "[[1]]".
inline std::string nested_arrays(std::size_t depth, std::string_view inner = "") {
  return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

// `depth` objects around `inner`: nested_objects(2, "1") is {"a":{"a":1}}.
inline std::string nested_objects(std::size_t depth, std::string_view inner = "0") {
  std::string out;
  for (std::size_t i = 0; i < depth; ++i) out += "{\"a\":";
  out += inner;
  out.append(depth, '}');
  return out;
}

}  // namespace corvane::testing_support
