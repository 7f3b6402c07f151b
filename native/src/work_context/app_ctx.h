// What the dashboard window currently shows (`set_app_context`), so attribution
// knows which item is open in the program's own window. A plain value read
// strictly from JSON by the same rules as the work context. Pure; any thread.
#pragma once

#include <optional>
#include <string>

#include "common/json_read.h"
#include "common/result.h"

namespace corvane {

struct AppCtx {
  std::string mode;  // "entity", "neutral" or "none"
  std::optional<std::string> entity_type;
  std::optional<std::string> entity_id;
  std::optional<std::string> entity_label;
  std::optional<std::string> project_id;

  bool operator==(const AppCtx&) const = default;
};

[[nodiscard]] Result<AppCtx> read_app_ctx(const json_read::Json& v);
// The `context` argument of `set_app_context`: null gives none (a missing key
// means the same, which the caller decides before calling this).
[[nodiscard]] Result<std::optional<AppCtx>> read_optional_app_ctx(const json_read::Json& v);

}  // namespace corvane
