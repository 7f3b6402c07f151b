#include "session_log/session_record_read.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <system_error>

#include "text/utf8.h"

namespace corvane {
namespace {

// serde-style depth budget: the 128th open bracket fails, so 127 nest.
constexpr int kMaxDepth = 128;

constexpr std::array<std::string_view, 3> kDecisionNames = {"silent", "suggest", "book"};
constexpr std::array<std::string_view, 4> kUserActionNames = {"none", "confirm", "dismiss",
                                                              "reattribute"};

bool is_ws(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string unknown_variant(std::string_view name, std::span<const std::string_view> names) {
  std::string msg = "unknown variant `";
  msg.append(name).append("`, expected one of ");
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) msg += ", ";
    msg.append("`").append(names[i]).append("`");
  }
  return msg;
}

template <typename E, size_t N>
Result<E> enum_from_name(std::string_view name, const std::array<std::string_view, N>& names) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return make_error(unknown_variant(name, names));
}

// A number as written: its text and whether it has a fraction or exponent.
struct NumberToken {
  std::string_view text;
  bool integer = true;
  bool negative = false;
};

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

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  void skip_ws() {
    while (pos_ < s_.size() && is_ws(s_[pos_])) ++pos_;
  }
  bool at_end() const { return pos_ >= s_.size(); }
  // The next character, or '\0' at the end (a raw NUL is never valid JSON
  // outside a string, so it fails wherever it would be read).
  char peek() const { return at_end() ? '\0' : s_[pos_]; }

  Error fail(std::string message) const {
    message.append(" at column ").append(std::to_string(pos_ + 1));
    return make_error(std::move(message));
  }

  // Steps over one character.
  void step() { ++pos_; }

  // Steps into an object or array (at its opening bracket).
  Status enter() {
    if (--depth_left_ == 0) return fail("recursion limit exceeded");
    ++pos_;
    return {};
  }
  // Steps out of it (at its closing bracket).
  void leave() {
    ++depth_left_;
    ++pos_;
  }

  // Expects `pos_` at a value; fails on the end of the text.
  Status value_start() {
    skip_ws();
    if (at_end()) return fail("EOF while parsing a value");
    return {};
  }

  // A JSON string at `pos_` (which must be a '"'). The view points into the
  // line when the string has no escapes, else into `scratch`.
  Result<std::string_view> string(std::string& scratch) {
    ++pos_;
    const size_t start = pos_;
    while (pos_ < s_.size()) {
      const unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        const std::string_view out = s_.substr(start, pos_ - start);
        ++pos_;
        return out;
      }
      if (c == '\\') break;
      if (c < 0x20) return fail("control character (\\u0000-\\u001F) found while parsing a string");
      ++pos_;
    }
    scratch.assign(s_.substr(start, pos_ - start));
    while (pos_ < s_.size()) {
      const unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        return std::string_view(scratch);
      }
      if (c < 0x20) return fail("control character (\\u0000-\\u001F) found while parsing a string");
      if (c != '\\') {
        scratch += static_cast<char>(c);
        ++pos_;
        continue;
      }
      ++pos_;
      if (Status st = escape(scratch); !st) return std::move(st).take_error();
    }
    return fail("EOF while parsing a string");
  }

  Result<NumberToken> number() {
    NumberToken n;
    const size_t start = pos_;
    if (peek() == '-') {
      n.negative = true;
      ++pos_;
    }
    if (!is_digit(peek())) return fail("invalid number");
    if (peek() == '0') {
      ++pos_;
      if (is_digit(peek())) return fail("invalid number");
    } else {
      while (is_digit(peek())) ++pos_;
    }
    if (peek() == '.') {
      n.integer = false;
      ++pos_;
      if (!is_digit(peek())) return fail("invalid number");
      while (is_digit(peek())) ++pos_;
    }
    if (peek() == 'e' || peek() == 'E') {
      n.integer = false;
      ++pos_;
      if (peek() == '+' || peek() == '-') ++pos_;
      if (!is_digit(peek())) return fail("invalid number");
      while (is_digit(peek())) ++pos_;
    }
    n.text = s_.substr(start, pos_ - start);
    return n;
  }

  Status literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) {
      if (s_.size() - pos_ < word.size() && word.starts_with(s_.substr(pos_))) {
        return fail("EOF while parsing a value");
      }
      return fail("expected ident");
    }
    pos_ += word.size();
    return {};
  }

  // Reads and discards one well-formed JSON value.
  Status skip_value() {
    if (Status st = value_start(); !st) return st;
    std::string scratch;
    switch (peek()) {
      case '"': {
        auto got = string(scratch);
        if (!got) return std::move(got).take_error();
        return {};
      }
      case 't':
        return literal("true");
      case 'f':
        return literal("false");
      case 'n':
        return literal("null");
      case '[':
        return skip_sequence();
      case '{':
        return skip_map(scratch);
      default:
        break;
    }
    if (peek() == '-' || is_digit(peek())) {
      auto got = number();
      if (!got) return std::move(got).take_error();
      return {};
    }
    return fail("expected value");
  }

  // What stands at `pos_`, for an invalid-type message; does not move.
  std::string describe_here() {
    const size_t saved = pos_;
    std::string described = describe_value();
    pos_ = saved;
    return described;
  }

 private:
  std::string describe_value() {
    std::string scratch;
    switch (peek()) {
      case '"': {
        auto got = string(scratch);
        if (!got) return "string";
        std::string out = "string \"";
        out.append(*got).append("\"");
        return out;
      }
      case 't':
        return "boolean `true`";
      case 'f':
        return "boolean `false`";
      case 'n':
        return "null";
      case '[':
        return "sequence";
      case '{':
        return "map";
      default:
        break;
    }
    if (peek() == '-' || is_digit(peek())) {
      auto got = number();
      if (!got) return "number";
      std::string out = got->integer ? "integer `" : "floating point `";
      out.append(got->text).append("`");
      return out;
    }
    return "value";
  }

  Status escape(std::string& out) {
    if (at_end()) return fail("EOF while parsing a string");
    const char c = s_[pos_++];
    switch (c) {
      case '"': out += '"'; return {};
      case '\\': out += '\\'; return {};
      case '/': out += '/'; return {};
      case 'b': out += '\b'; return {};
      case 'f': out += '\f'; return {};
      case 'n': out += '\n'; return {};
      case 'r': out += '\r'; return {};
      case 't': out += '\t'; return {};
      case 'u': break;
      default: return fail("invalid escape");
    }
    auto first = hex4();
    if (!first) return std::move(first).take_error();
    uint32_t cp = *first;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("lone trailing surrogate in hex escape");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (s_.substr(pos_, 2) != "\\u") return fail("lone leading surrogate in hex escape");
      pos_ += 2;
      auto second = hex4();
      if (!second) return std::move(second).take_error();
      if (*second < 0xDC00 || *second > 0xDFFF) return fail("lone leading surrogate in hex escape");
      cp = 0x10000 + ((cp - 0xD800) << 10) + (*second - 0xDC00);
    }
    text::append_utf8(out, static_cast<char32_t>(cp));
    return {};
  }

  Result<uint32_t> hex4() {
    if (s_.size() - pos_ < 4) return fail("EOF while parsing a string");
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = s_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9') {
        v |= static_cast<uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        v |= static_cast<uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        v |= static_cast<uint32_t>(c - 'A' + 10);
      } else {
        return fail("invalid escape");
      }
    }
    return v;
  }


  Status skip_sequence() {
    if (Status st = enter(); !st) return st;
    skip_ws();
    if (peek() == ']') {
      leave();
      return {};
    }
    while (true) {
      if (Status st = skip_value(); !st) return st;
      skip_ws();
      if (peek() == ']') {
        leave();
        return {};
      }
      if (at_end()) return fail("EOF while parsing a list");
      if (peek() != ',') return fail("expected `,` or `]`");
      ++pos_;
      skip_ws();
      if (peek() == ']') return fail("trailing comma");
    }
  }

  Status skip_map(std::string& scratch) {
    if (Status st = enter(); !st) return st;
    skip_ws();
    if (peek() == '}') {
      leave();
      return {};
    }
    while (true) {
      skip_ws();
      if (at_end()) return fail("EOF while parsing an object");
      if (peek() != '"') return fail("key must be a string");
      auto key = string(scratch);
      if (!key) return std::move(key).take_error();
      skip_ws();
      if (at_end()) return fail("EOF while parsing an object");
      if (peek() != ':') return fail("expected `:`");
      step();
      if (Status st = skip_value(); !st) return st;
      skip_ws();
      if (peek() == '}') {
        leave();
        return {};
      }
      if (at_end()) return fail("EOF while parsing an object");
      if (peek() != ',') return fail("expected `,` or `}`");
      ++pos_;
      skip_ws();
      if (peek() == '}') return fail("trailing comma");
    }
  }

  std::string_view s_;
  size_t pos_ = 0;
  int depth_left_ = kMaxDepth;
};

// ---- Field value readers -------------------------------------------------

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

// The number at the parser's position, or the invalid-type failure naming
// `expected` when something else stands there.
Result<NumberToken> number_or_fail(Parser& p, std::string_view expected) {
  if (Status st = p.value_start(); !st) return std::move(st).take_error();
  if (p.peek() != '-' && !is_digit(p.peek())) return invalid_type(p, expected);
  return p.number();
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

// ---- Struct tables ---------------------------------------------------------

template <typename R>
struct FieldSpec {
  std::string_view key;
  bool optional;  // an absent key reads as none
  Status (*read)(Parser& p, R& into);
};

template <typename R>
struct StructSpec {
  std::string_view description;        // "struct Record"
  std::string_view array_description;  // "struct Record with 14 elements"
  std::span<const FieldSpec<R>> fields;
};

template <typename R>
std::optional<size_t> field_id(std::span<const FieldSpec<R>> fields, std::string_view key) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].key == key) return i;
  }
  return std::nullopt;
}

template <typename R>
Status read_struct(Parser& p, const StructSpec<R>& spec, R& out);

Status read_evidence_field(Parser& p, Record& r);

#define TEXT_FIELD(R, member) [](Parser& p, R& r) { return read_text(p, r.member); }
#define OPT_TEXT_FIELD(R, member) [](Parser& p, R& r) { return read_optional_text(p, r.member); }
#define F32_FIELD(R, member) [](Parser& p, R& r) { return read_f32(p, r.member); }

constexpr FieldSpec<DecisionEvidence> kEvidenceFields[] = {
    {"score", false, F32_FIELD(DecisionEvidence, score)},
    {"explained_w", false, F32_FIELD(DecisionEvidence, explained_w)},
    {"explained_t", false, F32_FIELD(DecisionEvidence, explained_t)},
    {"matched_token_count", false,
     [](Parser& p, DecisionEvidence& e) { return read_u64(p, e.matched_token_count); }},
    {"channels", false, TEXT_FIELD(DecisionEvidence, channels)},
    {"margin", false, F32_FIELD(DecisionEvidence, margin)},
    {"anchor_site", true, OPT_TEXT_FIELD(DecisionEvidence, anchor_site)},
    {"anchor_decline", true, OPT_TEXT_FIELD(DecisionEvidence, anchor_decline)},
    {"anchor_place_kind", true, OPT_TEXT_FIELD(DecisionEvidence, anchor_place_kind)},
    {"reason", false, TEXT_FIELD(DecisionEvidence, reason)},
};

constexpr FieldSpec<Record> kRecordFields[] = {
    {"t", false, TEXT_FIELD(Record, t)},
    {"ms", false, [](Parser& p, Record& r) { return read_i64(p, r.ms); }},
    {"node_key", false, TEXT_FIELD(Record, node_key)},
    {"raw_title", false, TEXT_FIELD(Record, raw_title)},
    {"host", false, TEXT_FIELD(Record, host)},
    {"section", false, TEXT_FIELD(Record, section)},
    {"exe", false, TEXT_FIELD(Record, exe)},
    {"decision", false, [](Parser& p, Record& r) { return read_enum(p, r.decision, kDecisionNames); }},
    {"target_id", true, OPT_TEXT_FIELD(Record, target_id)},
    {"evidence", false, &read_evidence_field},
    {"user_action", false,
     [](Parser& p, Record& r) { return read_enum(p, r.user_action, kUserActionNames); }},
    {"user_action_target", true, OPT_TEXT_FIELD(Record, user_action_target)},
    {"input_idle_ms", false, [](Parser& p, Record& r) { return read_u64(p, r.input_idle_ms); }},
    {"focus_transition", false, [](Parser& p, Record& r) { return read_bool(p, r.focus_transition); }},
};

#undef TEXT_FIELD
#undef OPT_TEXT_FIELD
#undef F32_FIELD

constexpr StructSpec<DecisionEvidence> kEvidenceSpec{
    "struct DecisionEvidence", "struct DecisionEvidence with 10 elements", kEvidenceFields};
constexpr StructSpec<Record> kRecordSpec{"struct Record", "struct Record with 14 elements",
                                         kRecordFields};

Status read_evidence_field(Parser& p, Record& r) { return read_struct(p, kEvidenceSpec, r.evidence); }

template <typename R>
Status read_object(Parser& p, const StructSpec<R>& spec, R& out) {
  const auto fields = spec.fields;
  uint32_t seen = 0;
  if (Status st = p.enter(); !st) return st;
  std::string scratch;
  p.skip_ws();
  bool closed = false;
  if (p.peek() == '}') {
    p.leave();
    closed = true;
  }
  while (!closed) {
    p.skip_ws();
    if (p.at_end()) return p.fail("EOF while parsing an object");
    if (p.peek() != '"') return p.fail("key must be a string");
    auto key = p.string(scratch);
    if (!key) return std::move(key).take_error();
    const std::optional<size_t> id = field_id(fields, *key);
    if (id && (seen & (1u << *id)) != 0) {
      return p.fail("duplicate field `" + std::string(fields[*id].key) + "`");
    }
    p.skip_ws();
    if (p.at_end()) return p.fail("EOF while parsing an object");
    if (p.peek() != ':') return p.fail("expected `:`");
    p.step();
    if (id) {
      if (Status st = fields[*id].read(p, out); !st) return st;
      seen |= 1u << *id;
    } else {
      if (Status st = p.skip_value(); !st) return st;
    }
    p.skip_ws();
    if (p.peek() == '}') {
      p.leave();
      break;
    }
    if (p.at_end()) return p.fail("EOF while parsing an object");
    if (p.peek() != ',') return p.fail("expected `,` or `}`");
    p.step();
    p.skip_ws();
    if (p.peek() == '}') return p.fail("trailing comma");
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if ((seen & (1u << i)) != 0 || fields[i].optional) continue;
    return p.fail("missing field `" + std::string(fields[i].key) + "`");
  }
  return {};
}

template <typename R>
Status read_array(Parser& p, const StructSpec<R>& spec, R& out) {
  const auto fields = spec.fields;
  if (Status st = p.enter(); !st) return st;
  for (size_t i = 0; i < fields.size(); ++i) {
    p.skip_ws();
    if (p.peek() == ']') {
      return p.fail("invalid length " + std::to_string(i) + ", expected " +
                    std::string(spec.array_description));
    }
    if (i > 0) {
      if (p.at_end()) return p.fail("EOF while parsing a list");
      if (p.peek() != ',') return p.fail("expected `,` or `]`");
      p.step();
      p.skip_ws();
      if (p.peek() == ']') return p.fail("trailing comma");
    }
    if (Status st = fields[i].read(p, out); !st) return st;
  }
  p.skip_ws();
  if (p.peek() == ']') {
    p.leave();
    return {};
  }
  if (p.at_end()) return p.fail("EOF while parsing a list");
  if (p.peek() != ',') return p.fail("expected `,` or `]`");
  p.step();
  p.skip_ws();
  if (p.peek() == ']') return p.fail("trailing comma");
  return p.fail("trailing characters");
}

template <typename R>
Status read_struct(Parser& p, const StructSpec<R>& spec, R& out) {
  if (Status st = p.value_start(); !st) return st;
  if (p.peek() == '{') return read_object(p, spec, out);
  if (p.peek() == '[') return read_array(p, spec, out);
  return invalid_type(p, spec.description);
}

}  // namespace

Status read_session_record_into(std::string_view line, Record& out) {
  Parser p(line);
  if (Status st = read_struct(p, kRecordSpec, out); !st) return st;
  p.skip_ws();
  if (!p.at_end()) return p.fail("trailing characters");
  return {};
}

Result<Record> read_session_record(std::string_view line) {
  Record record;
  if (Status st = read_session_record_into(line, record); !st) return std::move(st).take_error();
  return record;
}

std::optional<size_t> record_field_id(std::string_view key) {
  return field_id<Record>(kRecordFields, key);
}

std::optional<size_t> decision_evidence_field_id(std::string_view key) {
  return field_id<DecisionEvidence>(kEvidenceFields, key);
}

Result<DecisionMode> decision_mode_from_name(std::string_view name) {
  return enum_from_name<DecisionMode>(name, kDecisionNames);
}

Result<UserAction> user_action_from_name(std::string_view name) {
  return enum_from_name<UserAction>(name, kUserActionNames);
}

}  // namespace corvane
