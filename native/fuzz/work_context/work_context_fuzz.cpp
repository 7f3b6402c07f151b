// The work context and its records as the service's data reaches the core.
#include <cstddef>
#include <cstdint>

#include "common/json_parse.h"
#include "fuzz/fuzz_input.h"
#include "work_context/app_ctx.h"
#include "work_context/work_context.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto value = corvane::parse_json(corvane::fuzz::as_text(data, size));
  if (!value) return 0;
  (void)corvane::read_work_context(*value);
  (void)corvane::read_project_ctx(*value);
  (void)corvane::read_task_ctx(*value);
  (void)corvane::read_tenant_rule(*value);
  (void)corvane::read_attribution_signal(*value);
  (void)corvane::read_optional_app_ctx(*value);
  return 0;
}
