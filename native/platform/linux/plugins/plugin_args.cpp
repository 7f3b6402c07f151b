#include "platform/linux/plugins/plugin_args.h"

#include <cmath>

namespace corvane {

Result<double> read_number(const nlohmann::json& v) {
  if (!v.is_number()) return make_error(json_read::invalid_type(v, "a number"));
  const double d = v.get<double>();
  if (!std::isfinite(d)) return make_error(json_read::invalid_value(v, "a finite number"));
  return d;
}

}  // namespace corvane
