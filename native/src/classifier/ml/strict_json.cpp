#include "classifier/ml/strict_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/json_parse.h"
#include "common/json_read.h"

namespace corvane {

Result<nlohmann::json> parse_json_strict(std::string_view text, RecordKeys records) {
  using Json = nlohmann::json;
  // One entry per open container: for a record, the fields seen so far.
  struct Open {
    bool is_record;
    std::vector<std::string_view> seen;
  };
  std::vector<Open> open;
  std::string duplicate;
  Json::parser_callback_t on_event = [&](int /*depth*/, Json::parse_event_t event,
                                         Json& parsed) -> bool {
    switch (event) {
      case Json::parse_event_t::object_start:
        open.push_back(Open{open.size() == records.record_depth, {}});
        break;
      case Json::parse_event_t::array_start:
        open.push_back(Open{false, {}});
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!open.empty()) open.pop_back();
        break;
      case Json::parse_event_t::key: {
        if (open.empty() || !open.back().is_record || !parsed.is_string()) break;
        const std::string& key = parsed.get_ref<const std::string&>();
        for (std::string_view field : records.fields) {
          if (field != key) continue;
          auto& seen = open.back().seen;
          if (std::find(seen.begin(), seen.end(), field) != seen.end() && duplicate.empty()) {
            duplicate = key;
          }
          seen.push_back(field);
        }
        break;
      }
      default:
        break;
    }
    return true;
  };
  auto value = parse_json(text, on_event);
  if (!value && is_json_too_deep(value.error())) return make_error("invalid JSON text: " + value.error());
  if (!value) return make_error("invalid JSON text");
  if (!duplicate.empty()) return make_error("duplicate field `" + duplicate + "`");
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
