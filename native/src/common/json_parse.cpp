#include "common/json_parse.h"

#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using Json = nlohmann::json;

// nlohmann's own callback builder looks through the whole parent container
// for a value to drop each time an object ends, which makes a long array of
// objects quadratic (a damaged 900 KB file took half a minute). This one does
// what it does for our callbacks, in one pass: the callback sees the same
// events at the same depths, a container whose start or end it refuses is
// left out, and so is the value of a key it refuses. Inside a container left
// out it is not called again.
class CallbackBuilder {
 public:
  CallbackBuilder(Json& root, const Json::parser_callback_t& on_event)
      : root_(root), on_event_(on_event) {}

  bool is_errored() const { return errored_; }

  bool null() { return value(Json(nullptr)); }
  bool boolean(bool v) { return value(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return value(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return value(Json(v)); }
  bool number_float(Json::number_float_t v, const std::string&) { return value(Json(v)); }
  bool string(std::string& v) { return value(Json(v)); }
  bool binary(Json::binary_t& v) { return value(Json(std::move(v))); }

  bool key(std::string& k) {
    Frame& frame = frames_.back();
    frame.key_kept = false;
    if (frame.container == nullptr) return true;
    Json key_value(k);
    if (!on_event_(depth(), Json::parse_event_t::key, key_value)) return true;
    frame.key = k;
    frame.key_kept = true;
    return true;
  }

  bool start_object(std::size_t) { return start(Json::value_t::object, Json::parse_event_t::object_start); }
  bool end_object() { return end(Json::parse_event_t::object_end); }
  bool start_array(std::size_t) { return start(Json::value_t::array, Json::parse_event_t::array_start); }
  bool end_array() { return end(Json::parse_event_t::array_end); }

  template <typename Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    errored_ = true;
    return false;
  }

 private:
  struct Frame {
    Json* container;  // null: left out, with everything inside it
    std::string key;  // of an object, the key whose value comes next
    bool key_kept = false;
  };

  int depth() const { return static_cast<int>(frames_.size()); }
  bool inside_dropped() const { return !frames_.empty() && frames_.back().container == nullptr; }

  // Puts `v` where the next value goes; null when that place is left out.
  Json* place(Json&& v) {
    if (frames_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Frame& parent = frames_.back();
    if (parent.container->is_array()) {
      parent.container->push_back(std::move(v));
      return &parent.container->back();
    }
    if (!parent.key_kept) return nullptr;
    parent.key_kept = false;
    Json& slot = (*parent.container)[parent.key];
    slot = std::move(v);
    return &slot;
  }

  bool value(Json&& v) {
    if (inside_dropped()) return true;
    if (!on_event_(depth(), Json::parse_event_t::value, v)) {
      if (!frames_.empty()) frames_.back().key_kept = false;
      return true;
    }
    place(std::move(v));
    return true;
  }

  bool start(Json::value_t type, Json::parse_event_t event) {
    Json* container = nullptr;
    if (!inside_dropped()) {
      Json unused(Json::value_t::discarded);
      if (on_event_(depth(), event, unused)) {
        container = place(Json(type));
      } else if (!frames_.empty()) {
        frames_.back().key_kept = false;
      }
    }
    frames_.push_back(Frame{container, {}, false});
    return true;
  }

  bool end(Json::parse_event_t event) {
    Json* container = frames_.back().container;
    frames_.pop_back();
    if (container == nullptr || on_event_(depth(), event, *container)) return true;
    // Refused at its end: it is the last value placed in its parent.
    if (frames_.empty()) {
      root_ = Json(Json::value_t::discarded);
    } else if (Json& parent = *frames_.back().container; parent.is_array()) {
      parent.erase(parent.size() - 1);
    } else {
      parent.erase(frames_.back().key);
    }
    return true;
  }

  Json& root_;
  const Json::parser_callback_t& on_event_;
  std::vector<Frame> frames_;
  bool errored_ = false;
};

template <typename Builder>
Result<Json> run(std::string_view text, Builder& builder, Json& value) {
  json_detail::DepthBound<Builder> bound(builder);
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
  CallbackBuilder builder(value, on_event);
  auto got = run(text, builder, value);
  // As nlohmann::json::parse does: a document the callback dropped whole is null.
  if (got && got->is_discarded()) return Json(nullptr);
  return got;
}

}  // namespace corvane
