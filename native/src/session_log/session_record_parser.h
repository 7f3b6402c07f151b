// The JSON text under the day-file line reader: one pass over the line,
// strings viewed in place when they have no escapes, numbers kept as their
// text until a field's reader knows what it wants of them, and a bound on
// nesting. Only session_record_read and its value readers use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/result.h"
#include "text/utf8.h"

namespace corvane::record_read {

// serde-style depth budget: the 128th open bracket fails, so 127 nest.
constexpr int kMaxDepth = 128;

inline bool is_ws(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A number as written: its text and whether it has a fraction or exponent.
struct NumberToken {
  std::string_view text;
  bool integer = true;
  bool negative = false;
};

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

}  // namespace corvane::record_read
