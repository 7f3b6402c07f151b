// Strict readers of JSON values sent by the front end or read back from our own
// files: a value is read by its JSON type only (no coercion of "120" or 120.0),
// and a failure carries the reader's message about that one value, without a
// path. Record readers (work context, app context, ...) are built from these:
// a record is a table of fields read from an object by key or from an array by
// position (see `record` below). Pure functions; safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

// Message builders, so every reader words its failures the same way.
// `expected` is a type name ("u64", "a string") or a record's description.
std::string invalid_type(const Json& found, std::string_view expected);
std::string invalid_value(const Json& found, std::string_view expected);
std::string invalid_length(std::size_t length, std::string_view expected);
// How a found value is named in a message: "null", "boolean `true`",
// "integer `-1`", "floating point `120.0`", "string \"120\"", "sequence", "map".
std::string describe(const Json& v);

// The value type a reader yields: Result<T> (*)(const Json&) -> T.
template <typename R>
struct result_value;
template <typename T>
struct result_value<Result<T>> {
  using type = T;
};
template <auto Reader>
using read_type =
    typename result_value<std::invoke_result_t<decltype(Reader), const Json&>>::type;

// Optional X: null gives none, every other value is read as X.
template <auto Reader>
[[nodiscard]] Result<std::optional<read_type<Reader>>> optional_of(const Json& v) {
  if (v.is_null()) return std::optional<read_type<Reader>>{};
  auto got = Reader(v);
  if (!got) return std::move(got).take_error();
  return std::optional<read_type<Reader>>{std::move(got).value()};
}

// List of X: an array whose elements are read in order; the first failing
// element ends the reading. Null is not an empty list.
template <auto Reader>
[[nodiscard]] Result<std::vector<read_type<Reader>>> list_of(const Json& v) {
  if (!v.is_array()) return make_error(invalid_type(v, "a sequence"));
  std::vector<read_type<Reader>> out;
  out.reserve(v.size());
  for (const Json& element : v) {
    auto got = Reader(element);
    if (!got) return std::move(got).take_error();
    out.push_back(std::move(got).value());
  }
  return out;
}

inline Result<std::vector<std::string>> text_list(const Json& v) { return list_of<&text>(v); }

// One field of a record. A record type starts out holding every field's Absent
// value (its default member initialisers), so a field that is not required
// simply keeps it when the key or the array element is missing.
template <typename R>
struct Field {
  std::string_view key;
  bool required;         // absent key -> missing field
  bool needed_in_array;  // missing from the end of the array form -> invalid length
  Status (*read)(const Json& v, R& into);
};

template <typename R>
struct RecordShape {
  std::string_view description;        // "struct TaskCtx"
  std::string_view array_description;  // "struct TaskCtx with 11 elements"
  std::span<const Field<R>> fields;    // declaration order = array order
};

// Field reader that stores what `Reader` yields in `Member`.
template <typename R, auto Member, auto Reader>
Status into(const Json& v, R& record) {
  auto got = Reader(v);
  if (!got) return std::move(got).take_error();
  record.*Member = std::move(got).value();
  return {};
}

// Reads a record from an object (entries in ascending key order, unknown keys
// skipped unexamined, then absent fields settled in declaration order) or from
// an array (by position); any other value is an invalid type naming the record.
template <typename R>
[[nodiscard]] Result<R> record(const Json& v, const RecordShape<R>& shape) {
  R out{};
  const auto& fields = shape.fields;
  if (v.is_object()) {
    std::vector<bool> present(fields.size(), false);
    // nlohmann::json keeps object keys in a std::map: ascending byte order.
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& key = it.key();
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].key != key) continue;
        Status st = fields[i].read(it.value(), out);
        if (!st) return std::move(st).take_error();
        present[i] = true;
        break;
      }
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!present[i] && fields[i].required) {
        return make_error(missing_field(std::string(fields[i].key)));
      }
    }
    return out;
  }
  if (v.is_array()) {
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i < n) {
        Status st = fields[i].read(v[i], out);
        if (!st) return std::move(st).take_error();
        continue;
      }
      if (fields[i].needed_in_array) return make_error(invalid_length(i, shape.array_description));
    }
    if (n > fields.size()) return make_error(invalid_length(n, "fewer elements in array"));
    return out;
  }
  return make_error(invalid_type(v, shape.description));
}

}  // namespace corvane::json_read
