#include "common/json_parse.h"

namespace corvane {
namespace {

using Json = nlohmann::json;

// Stands between the tokenizer and nlohmann's own value builder and ends the
// parse at the first opening bracket past the bound. The builder keeps its
// containers on a stack of its own, so nothing recurses before this check.
template <typename Builder>
class DepthBound {
 public:
  explicit DepthBound(Builder& builder) : builder_(builder) {}

  bool too_deep() const { return too_deep_; }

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

template <typename Builder>
Result<Json> run(std::string_view text, Builder& builder, Json& value) {
  DepthBound<Builder> bound(builder);
  const bool parsed = Json::sax_parse(text.begin(), text.end(), &bound);
  if (bound.too_deep()) return make_error(json_too_deep_message());
  if (!parsed || builder.is_errored()) return make_error(std::string(kJsonNotValid));
  return std::move(value);
}

}  // namespace

std::string json_too_deep_message() {
  return "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
}

bool is_json_too_deep(std::string_view error) { return error == json_too_deep_message(); }

Result<Json> parse_json(std::string_view text, const Json::parser_callback_t& on_event) {
  Json value;
  if (!on_event) {
    nlohmann::detail::json_sax_dom_parser<Json> builder(value, /*allow_exceptions=*/false);
    return run(text, builder, value);
  }
  nlohmann::detail::json_sax_dom_callback_parser<Json> builder(value, on_event, /*allow_exceptions=*/false);
  auto got = run(text, builder, value);
  // As nlohmann::json::parse does: a document the callback dropped whole is null.
  if (got && got->is_discarded()) return Json(nullptr);
  return got;
}

}  // namespace corvane
