// Parsing JSON text that comes from outside the process: the page's bridge
// messages, script lines, the classifier's files, the semantic artifact, the
// update feed. The value a parse yields is later copied, compared and dumped by
// code that recurses once per level of nesting, so a document nested deeper than
// `kMaxJsonDepth` is refused during the parse, before any such value exists.
// Pure functions; safe from any thread; never throw.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane {

// Arrays and objects may nest this many levels; the next opening bracket
// inside them is refused.
inline constexpr std::size_t kMaxJsonDepth = 128;

// The error texts of `parse_json`.
inline constexpr std::string_view kJsonNotValid = "not valid JSON";
std::string json_too_deep_message();  // "nested deeper than 128 levels"
bool is_json_too_deep(std::string_view error);

// The one JSON document in `text` (surrounding white space allowed). With
// `on_event`, it sees the parse as nlohmann::json::parse's callback does.
[[nodiscard]] Result<nlohmann::json> parse_json(
    std::string_view text, const nlohmann::json::parser_callback_t& on_event = nullptr);

namespace json_detail {
// Stands between the tokenizer and nlohmann's own value builder and ends the
// parse at the first opening bracket past the bound. The builder keeps its
// containers on a stack of its own, so nothing recurses before this check.
template <typename Builder>
class DepthBound {
 public:
  explicit DepthBound(Builder& builder) : builder_(builder) {}

  bool too_deep() const { return too_deep_; }

  using Json = nlohmann::json;

  bool null() { return builder_.null(); }
  bool boolean(bool v) { return builder_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return builder_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return builder_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const std::string& s) { return builder_.number_float(v, s); }
  bool string(std::string& v) { return builder_.string(v); }
  bool binary(Json::binary_t& v) { return builder_.binary(v); }
  bool key(std::string& v) { return builder_.key(v); }
  bool start_object(std::size_t n) { return enter() && builder_.start_object(n); }
  bool end_object() {
    --depth_;
    return builder_.end_object();
  }
  bool start_array(std::size_t n) { return enter() && builder_.start_array(n); }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }
  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
    return builder_.parse_error(position, token, e);
  }

 private:
  bool enter() {
    if (depth_ == kMaxJsonDepth) {
      too_deep_ = true;
      return false;
    }
    ++depth_;
    return true;
  }

  Builder& builder_;
  std::size_t depth_ = 0;
  bool too_deep_ = false;
};
}  // namespace json_detail

// Runs `handler` (nlohmann's SAX interface) over `text` within the same
// nesting bound, building no value: for readers that take what they need as
// the parse goes and refuse a text at its first wrong value (the handler
// returns false; the parse then ends). Fails with the bound's message, or
// with "not valid JSON" for a text that is not JSON or that the handler
// refused, which tells which by its own state.
template <typename Handler>
[[nodiscard]] Status parse_json_events(std::string_view text, Handler& handler) {
  json_detail::DepthBound<Handler> bound(handler);
  const bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &bound);
  if (bound.too_deep()) return make_error(json_too_deep_message());
  if (!parsed) return make_error(std::string(kJsonNotValid));
  return {};
}

}  // namespace corvane
