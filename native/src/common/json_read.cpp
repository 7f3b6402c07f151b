#include "common/json_read.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace corvane::json_read {
namespace {

// A float always shows that it is one ("120.0", never "120"), so a message
// about 120.0 does not read as if an integer had been refused.
std::string float_text(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  std::string s(buf, res.ptr);
  if (s.find('.') == std::string::npos) s += ".0";
  return s;
}

template <typename T>
Result<T> integer(const Json& v, std::string_view type_name) {
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
      return make_error(invalid_value(v, type_name));
    }
    return static_cast<T>(u);
  }
  if (v.is_number_integer()) {
    const int64_t i = v.get<int64_t>();
    if (i < 0 && !std::numeric_limits<T>::is_signed) return make_error(invalid_value(v, type_name));
    if (i >= 0) {
      if (static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
        return make_error(invalid_value(v, type_name));
      }
      return static_cast<T>(i);
    }
    if (i < static_cast<int64_t>(std::numeric_limits<T>::min())) {
      return make_error(invalid_value(v, type_name));
    }
    return static_cast<T>(i);
  }
  return make_error(invalid_type(v, type_name));
}

}  // namespace

std::string describe(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return v.get<bool>() ? "boolean `true`" : "boolean `false`";
    case Json::value_t::number_unsigned:
      return "integer `" + std::to_string(v.get<uint64_t>()) + "`";
    case Json::value_t::number_integer:
      return "integer `" + std::to_string(v.get<int64_t>()) + "`";
    case Json::value_t::number_float:
      return "floating point `" + float_text(v.get<double>()) + "`";
    case Json::value_t::string:
      // Escaped as JSON so control characters in the text cannot break the
      // message; replace keeps a string of invalid UTF-8 from throwing.
      return "string " + v.dump(-1, ' ', false, Json::error_handler_t::replace);
    case Json::value_t::array:
      return "sequence";
    case Json::value_t::object:
      return "map";
    case Json::value_t::binary:
      return "byte array";
    case Json::value_t::discarded:
      break;
  }
  return "discarded value";
}

std::string invalid_type(const Json& found, std::string_view expected) {
  return "invalid type: " + describe(found) + ", expected " + std::string(expected);
}

std::string invalid_value(const Json& found, std::string_view expected) {
  return "invalid value: " + describe(found) + ", expected " + std::string(expected);
}

std::string invalid_length(std::size_t length, std::string_view expected) {
  return "invalid length " + std::to_string(length) + ", expected " + std::string(expected);
}

std::string missing_field(const std::string& key) { return "missing field `" + key + "`"; }

Result<std::string> text(const Json& v) {
  if (!v.is_string()) return make_error(invalid_type(v, "a string"));
  return v.get<std::string>();
}

Result<bool> boolean(const Json& v) {
  if (!v.is_boolean()) return make_error(invalid_type(v, "a boolean"));
  return v.get<bool>();
}

Result<int32_t> i32(const Json& v) { return integer<int32_t>(v, "i32"); }
Result<uint32_t> u32(const Json& v) { return integer<uint32_t>(v, "u32"); }
Result<uint64_t> u64(const Json& v) { return integer<uint64_t>(v, "u64"); }

}  // namespace corvane::json_read
