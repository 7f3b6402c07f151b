#include "work_context/app_ctx.h"

#include <array>

namespace corvane {
namespace {

using json_read::Field;
using json_read::into;

constexpr auto kOptText = &json_read::optional_of<&json_read::text>;

// Columns: key, required when absent, needed in the array form, reader.
// Every element of the array form is needed.
constexpr std::array<Field<AppCtx>, 5> kAppCtxFields{{
    {"mode", true, true, &into<AppCtx, &AppCtx::mode, &json_read::text>},
    {"entity_type", false, true, &into<AppCtx, &AppCtx::entity_type, kOptText>},
    {"entity_id", false, true, &into<AppCtx, &AppCtx::entity_id, kOptText>},
    {"entity_label", false, true, &into<AppCtx, &AppCtx::entity_label, kOptText>},
    {"project_id", false, true, &into<AppCtx, &AppCtx::project_id, kOptText>},
}};

}  // namespace

Result<AppCtx> read_app_ctx(const json_read::Json& v) {
  static constexpr json_read::RecordShape<AppCtx> kShape{
      "struct AppCtx", "struct AppCtx with 5 elements", kAppCtxFields};
  return json_read::record(v, kShape);
}

Result<std::optional<AppCtx>> read_optional_app_ctx(const json_read::Json& v) {
  return json_read::optional_of<&read_app_ctx>(v);
}

}  // namespace corvane
