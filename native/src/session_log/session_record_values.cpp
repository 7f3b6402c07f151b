#include "session_log/session_record_values.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace corvane::record_read {
namespace {

// The decimal order of magnitude of a finite number's text (1e3 -> 3,
// 0.05 -> -2), saturating; used only to tell an underflow from an overflow.
int64_t decimal_magnitude(const NumberToken& n) {
  std::string_view s = n.text;
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  const size_t e = s.find_first_of("eE");
  const std::string_view mantissa = s.substr(0, e);
  int64_t exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view exp = s.substr(e + 1);
    bool neg = false;
    if (!exp.empty() && (exp.front() == '+' || exp.front() == '-')) {
      neg = exp.front() == '-';
      exp.remove_prefix(1);
    }
    for (char c : exp) {
      exponent = std::min<int64_t>(exponent * 10 + (c - '0'), int64_t{1} << 40);
    }
    if (neg) exponent = -exponent;
  }
  const size_t dot = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, dot);
  const size_t first_nonzero = whole.find_first_not_of('0');
  if (first_nonzero != std::string_view::npos) {
    return exponent + static_cast<int64_t>(whole.size() - first_nonzero) - 1;
  }
  if (dot == std::string_view::npos) return std::numeric_limits<int64_t>::min();
  const std::string_view frac = mantissa.substr(dot + 1);
  const size_t lead = frac.find_first_not_of('0');
  if (lead == std::string_view::npos) return std::numeric_limits<int64_t>::min();
  return exponent - static_cast<int64_t>(lead) - 1;
}

// The number at the parser's position, or the invalid-type failure naming
// `expected` when something else stands there.
Result<NumberToken> number_or_fail(Parser& p, std::string_view expected) {
  if (Status st = p.value_start(); !st) return std::move(st).take_error();
  if (p.peek() != '-' && !is_digit(p.peek())) return invalid_type(p, expected);
  return p.number();
}
}  // namespace

std::string unknown_variant(std::string_view name, std::span<const std::string_view> names) {
  std::string msg = "unknown variant `";
  msg.append(name).append("`, expected one of ");
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) msg += ", ";
    msg.append("`").append(names[i]).append("`");
  }
  return msg;
}

Error invalid_type(Parser& p, std::string_view expected) {
  std::string msg = "invalid type: " + p.describe_here() + ", expected ";
  msg.append(expected);
  return p.fail(std::move(msg));
}

Status read_text(Parser& p, std::string& out) {
  if (Status st = p.value_start(); !st) return st;
  if (p.peek() != '"') return invalid_type(p, "a string");
  std::string scratch;
  auto got = p.string(scratch);
  if (!got) return std::move(got).take_error();
  out.assign(*got);
  return {};
}

Status read_optional_text(Parser& p, std::optional<std::string>& out) {
  if (Status st = p.value_start(); !st) return st;
  if (p.peek() == 'n') {
    if (Status st = p.literal("null"); !st) return st;
    out.reset();
    return {};
  }
  if (p.peek() != '"') return invalid_type(p, "a string");
  std::string scratch;
  auto got = p.string(scratch);
  if (!got) return std::move(got).take_error();
  out.emplace(*got);
  return {};
}

Status read_bool(Parser& p, bool& out) {
  if (Status st = p.value_start(); !st) return st;
  if (p.peek() == 't') {
    out = true;
    return p.literal("true");
  }
  if (p.peek() == 'f') {
    out = false;
    return p.literal("false");
  }
  return invalid_type(p, "a boolean");
}

Status read_i64(Parser& p, int64_t& out) {
  auto n = number_or_fail(p, "i64");
  if (!n) return std::move(n).take_error();
  if (!n->integer) {
    return p.fail("invalid type: floating point `" + std::string(n->text) + "`, expected i64");
  }
  const auto res = std::from_chars(n->text.data(), n->text.data() + n->text.size(), out);
  if (res.ec != std::errc{}) {
    return p.fail("invalid value: integer `" + std::string(n->text) + "`, expected i64");
  }
  return {};
}

Status read_u64(Parser& p, uint64_t& out) {
  auto n = number_or_fail(p, "u64");
  if (!n) return std::move(n).take_error();
  if (!n->integer) {
    return p.fail("invalid type: floating point `" + std::string(n->text) + "`, expected u64");
  }
  std::string_view digits = n->text;
  if (n->negative) {
    // "-0" is zero; any other negative integer is out of range.
    if (digits == "-0") {
      out = 0;
      return {};
    }
    return p.fail("invalid value: integer `" + std::string(digits) + "`, expected u64");
  }
  const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  if (res.ec != std::errc{}) {
    return p.fail("invalid value: integer `" + std::string(digits) + "`, expected u64");
  }
  return {};
}

Status read_f32(Parser& p, float& out) {
  auto n = number_or_fail(p, "f32");
  if (!n) return std::move(n).take_error();
  const char* begin = n->text.data();
  const char* end = begin + n->text.size();
  if (n->integer) {
    if (n->negative) {
      int64_t i = 0;
      if (std::from_chars(begin, end, i).ec == std::errc{}) {
        out = static_cast<float>(i);
        return {};
      }
    } else {
      uint64_t u = 0;
      if (std::from_chars(begin, end, u).ec == std::errc{}) {
        out = static_cast<float>(u);
        return {};
      }
    }
  }
  double d = 0.0;
  const auto res = std::from_chars(begin, end, d);
  if (res.ec == std::errc::result_out_of_range) {
    if (decimal_magnitude(*n) >= 0) return p.fail("number out of range");
    d = n->negative ? -0.0 : 0.0;
  } else if (res.ec != std::errc{}) {
    return p.fail("invalid number");
  }
  // Rounds to nearest: beyond the single-precision range this is an infinity.
  out = static_cast<float>(d);
  return {};
}
}  // namespace corvane::record_read
