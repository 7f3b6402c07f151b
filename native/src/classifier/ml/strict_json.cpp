#include "classifier/ml/strict_json.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/json_read.h"

namespace corvane {

Result<nlohmann::json> parse_json_strict(std::string_view text) {
  using Json = nlohmann::json;
  std::vector<std::vector<std::string>> open_objects;
  std::string duplicate;
  bool has_duplicate = false;
  Json::parser_callback_t on_event = [&](int /*depth*/, Json::parse_event_t event,
                                         Json& parsed) -> bool {
    switch (event) {
      case Json::parse_event_t::object_start:
        open_objects.emplace_back();
        break;
      case Json::parse_event_t::object_end:
        if (!open_objects.empty()) open_objects.pop_back();
        break;
      case Json::parse_event_t::key: {
        if (open_objects.empty() || !parsed.is_string()) break;
        auto& keys = open_objects.back();
        const std::string& key = parsed.get_ref<const std::string&>();
        for (const std::string& seen : keys) {
          if (seen == key && !has_duplicate) {
            has_duplicate = true;
            duplicate = key;
          }
        }
        keys.push_back(key);
        break;
      }
      default:
        break;
    }
    return true;
  };
  Json value = Json::parse(text.begin(), text.end(), on_event, /*allow_exceptions=*/false);
  if (value.is_discarded()) return make_error("invalid JSON text");
  if (has_duplicate) return make_error("duplicate field `" + duplicate + "`");
  return value;
}

Result<float> read_f32(const nlohmann::json& v) {
  if (!v.is_number()) return make_error(json_read::invalid_type(v, "f32"));
  const double d = v.get<double>();
  // Converting an out-of-range double to float is undefined; say what we mean.
  if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (d < std::numeric_limits<float>::lowest()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}

}  // namespace corvane
