// What the streaming readers of the classifier's files share: the values
// the JSON parse hands over one at a time, their conversions with the same
// rules as the tree readers (integers by their JSON type, any number as a
// float, infinities beyond its range), and the driver that turns the parse's
// events into calls of a reader. Included by the two readers only.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/json_parse.h"
#include "common/result.h"

namespace corvane::file_reading {

using Json = nlohmann::json;

// One JSON value that is no container, as the parse hands it over.
struct Scalar {
  enum class Type { null, boolean, integer, unsigned_integer, floating, string };
  Type type = Type::null;
  int64_t integer = 0;
  uint64_t unsigned_integer = 0;
  double floating = 0.0;
  std::string_view text;  // the string, or the number as written
};

inline std::string describe(const Scalar& v) {
  switch (v.type) {
    case Scalar::Type::null:
      return "null";
    case Scalar::Type::boolean:
      return "a boolean";
    case Scalar::Type::integer:
      return "integer `" + std::to_string(v.integer) + "`";
    case Scalar::Type::unsigned_integer:
      return "integer `" + std::to_string(v.unsigned_integer) + "`";
    case Scalar::Type::floating:
      return "number `" + std::string(v.text) + "`";
    case Scalar::Type::string:
      return "a string";
  }
  return "a value";
}

inline std::optional<uint64_t> as_unsigned(const Scalar& v, uint64_t max) {
  if (v.type == Scalar::Type::unsigned_integer && v.unsigned_integer <= max) return v.unsigned_integer;
  if (v.type == Scalar::Type::integer && v.integer >= 0 && static_cast<uint64_t>(v.integer) <= max) {
    return static_cast<uint64_t>(v.integer);
  }
  return std::nullopt;
}

// Any number, as a float; beyond the float range it is an infinity.
inline std::optional<float> as_float(const Scalar& v) {
  double d;
  switch (v.type) {
    case Scalar::Type::integer:
      d = static_cast<double>(v.integer);
      break;
    case Scalar::Type::unsigned_integer:
      d = static_cast<double>(v.unsigned_integer);
      break;
    case Scalar::Type::floating:
      d = v.floating;
      break;
    default:
      return std::nullopt;
  }
  if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (d < std::numeric_limits<float>::lowest()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}

inline std::optional<float> as_finite_float(const Scalar& v) {
  auto f = as_float(v);
  if (f && !std::isfinite(*f)) return std::nullopt;
  return f;
}

// The SAX events as calls of `scalar`, `open` and `close` of a reader, which
// answer false to end the parse.
template <typename Reader>
class Events {
 public:
  explicit Events(Reader& reader) : reader_(reader) {}

  bool null() { return reader_.scalar(of(Scalar::Type::null)); }
  bool boolean(bool) { return reader_.scalar(of(Scalar::Type::boolean)); }
  bool number_integer(Json::number_integer_t v) {
    Scalar s = of(Scalar::Type::integer);
    s.integer = v;
    return reader_.scalar(s);
  }
  bool number_unsigned(Json::number_unsigned_t v) {
    Scalar s = of(Scalar::Type::unsigned_integer);
    s.unsigned_integer = v;
    return reader_.scalar(s);
  }
  bool number_float(Json::number_float_t v, const std::string& written) {
    Scalar s = of(Scalar::Type::floating);
    s.floating = v;
    s.text = written;
    return reader_.scalar(s);
  }
  bool string(std::string& v) {
    Scalar s = of(Scalar::Type::string);
    s.text = v;
    return reader_.scalar(s);
  }
  bool binary(Json::binary_t&) { return false; }
  bool key(std::string& k) { return reader_.key(k); }
  bool start_object(std::size_t) { return reader_.open(/*object=*/true); }
  bool end_object() { return reader_.close(); }
  bool start_array(std::size_t) { return reader_.open(/*object=*/false); }
  bool end_array() { return reader_.close(); }
  template <typename Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    return false;
  }

 private:
  static Scalar of(Scalar::Type type) {
    Scalar s;
    s.type = type;
    return s;
  }

  Reader& reader_;
};

// Runs a reader; its own complaint, if it made one, is the error.
template <typename Reader>
Status run_reader(std::string_view text, Reader& reader) {
  Events<Reader> events(reader);
  Status parsed = parse_json_events(text, events);
  if (!reader.error.empty()) return make_error(reader.error);
  if (!parsed) return make_error("invalid JSON text" + (is_json_too_deep(parsed.error()) ? ": " + parsed.error() : ""));
  return {};
}

}  // namespace corvane::file_reading
