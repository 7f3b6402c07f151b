// The readers of one field's value at the parser's position, each exact
// about the JSON type it accepts and failing with the message the whole
// line's reading reports.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/result.h"
#include "session_log/session_record_parser.h"

namespace corvane::record_read {

std::string unknown_variant(std::string_view name, std::span<const std::string_view> names);

template <typename E, size_t N>
Result<E> enum_from_name(std::string_view name, const std::array<std::string_view, N>& names) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return make_error(unknown_variant(name, names));
}

Error invalid_type(Parser& p, std::string_view expected);
Status read_text(Parser& p, std::string& out);
Status read_optional_text(Parser& p, std::optional<std::string>& out);
Status read_bool(Parser& p, bool& out);
Status read_i64(Parser& p, int64_t& out);
Status read_u64(Parser& p, uint64_t& out);
Status read_f32(Parser& p, float& out);

template <typename E, size_t N>
Status read_enum(Parser& p, E& out, const std::array<std::string_view, N>& names) {
  if (Status st = p.value_start(); !st) return st;
  std::string scratch;
  if (p.peek() == '"') {
    auto name = p.string(scratch);
    if (!name) return std::move(name).take_error();
    auto value = enum_from_name<E>(*name, names);
    if (!value) return p.fail(value.error());
    out = *value;
    return {};
  }
  if (p.peek() != '{') return p.fail("expected value");
  if (Status st = p.enter(); !st) return st;
  p.skip_ws();
  if (p.at_end()) return p.fail("EOF while parsing an object");
  if (p.peek() != '"') return p.fail("key must be a string");
  auto name = p.string(scratch);
  if (!name) return std::move(name).take_error();
  auto value = enum_from_name<E>(*name, names);
  if (!value) return p.fail(value.error());
  p.skip_ws();
  if (p.at_end()) return p.fail("EOF while parsing an object");
  if (p.peek() != ':') return p.fail("expected `:`");
  p.step();
  if (Status st = p.value_start(); !st) return st;
  if (p.peek() != 'n') return invalid_type(p, "unit variant");
  if (Status st = p.literal("null"); !st) return st;
  p.skip_ws();
  if (p.at_end()) return p.fail("EOF while parsing an object");
  if (p.peek() != '}') return p.fail("expected `}`");
  p.leave();
  out = *value;
  return {};
}

}  // namespace corvane::record_read
