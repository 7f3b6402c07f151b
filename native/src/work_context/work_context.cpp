#include "work_context/work_context.h"

#include <array>

namespace corvane {
namespace {

using json_read::Field;
using json_read::into;
using json_read::Json;
using json_read::list_of;
using json_read::optional_of;
using json_read::RecordShape;

constexpr auto kText = &json_read::text;
constexpr auto kOptText = &optional_of<&json_read::text>;
constexpr auto kTextList = &json_read::text_list;

// Columns: key, required when absent, needed in the array form, reader.
constexpr std::array<Field<ProjectAttributionCtx>, 3> kProjectAttributionFields{{
    {"domains", false, false, &into<ProjectAttributionCtx, &ProjectAttributionCtx::domains, kTextList>},
    {"keywords", false, false, &into<ProjectAttributionCtx, &ProjectAttributionCtx::keywords, kTextList>},
    {"apps", false, false, &into<ProjectAttributionCtx, &ProjectAttributionCtx::apps, kTextList>},
}};

constexpr std::array<Field<ProjectCtx>, 7> kProjectFields{{
    {"id", true, true, &into<ProjectCtx, &ProjectCtx::id, kText>},
    {"name", true, true, &into<ProjectCtx, &ProjectCtx::name, kText>},
    {"client_name", false, true, &into<ProjectCtx, &ProjectCtx::client_name, kOptText>},
    {"code", false, true, &into<ProjectCtx, &ProjectCtx::code, kOptText>},
    {"start_date", false, false, &into<ProjectCtx, &ProjectCtx::start_date, kOptText>},
    {"end_date", false, false, &into<ProjectCtx, &ProjectCtx::end_date, kOptText>},
    {"attribution", false, false,
     &into<ProjectCtx, &ProjectCtx::attribution, &optional_of<&read_project_attribution_ctx>>},
}};

constexpr std::array<Field<TaskCtx>, 11> kTaskFields{{
    {"id", true, true, &into<TaskCtx, &TaskCtx::id, kText>},
    {"title", true, true, &into<TaskCtx, &TaskCtx::title, kText>},
    {"project_id", true, true, &into<TaskCtx, &TaskCtx::project_id, kText>},
    {"in_progress", true, true, &into<TaskCtx, &TaskCtx::in_progress, &json_read::boolean>},
    {"start_date", false, false, &into<TaskCtx, &TaskCtx::start_date, kOptText>},
    {"due_date", false, true, &into<TaskCtx, &TaskCtx::due_date, kOptText>},
    {"description", false, false, &into<TaskCtx, &TaskCtx::description, kOptText>},
    {"kind", false, false, &into<TaskCtx, &TaskCtx::kind, kText>},
    {"parent_task_id", false, true, &into<TaskCtx, &TaskCtx::parent_task_id, kOptText>},
    {"milestone_name", false, false, &into<TaskCtx, &TaskCtx::milestone_name, kOptText>},
    {"attribution_keywords", false, false,
     &into<TaskCtx, &TaskCtx::attribution_keywords, &optional_of<kTextList>>},
}};

constexpr std::array<Field<TenantRule>, 3> kTenantRuleFields{{
    {"pattern", true, true, &into<TenantRule, &TenantRule::pattern, kText>},
    {"match_type", true, true, &into<TenantRule, &TenantRule::match_type, kText>},
    {"label", true, true, &into<TenantRule, &TenantRule::label, kText>},
}};

constexpr std::array<Field<AttributionSignal>, 5> kAttributionSignalFields{{
    {"signal_type", true, true, &into<AttributionSignal, &AttributionSignal::signal_type, kText>},
    {"signal_value", true, true, &into<AttributionSignal, &AttributionSignal::signal_value, kText>},
    {"entity_id", true, true, &into<AttributionSignal, &AttributionSignal::entity_id, kText>},
    {"project_id", false, false, &into<AttributionSignal, &AttributionSignal::project_id, kOptText>},
    {"confirmations", false, false,
     &into<AttributionSignal, &AttributionSignal::confirmations, &json_read::u32>},
}};

constexpr std::array<Field<WorkContext>, 16> kWorkContextFields{{
    {"employee_role", true, true, &into<WorkContext, &WorkContext::employee_role, kText>},
    {"department", true, true, &into<WorkContext, &WorkContext::department, kText>},
    {"team", true, true, &into<WorkContext, &WorkContext::team, kText>},
    {"seniority", true, true, &into<WorkContext, &WorkContext::seniority, kText>},
    {"shift_hours", true, true, &into<WorkContext, &WorkContext::shift_hours, kText>},
    {"track_all_day", false, false,
     &into<WorkContext, &WorkContext::track_all_day, &json_read::boolean>},
    {"employee_tz_offset_minutes", false, false,
     &into<WorkContext, &WorkContext::employee_tz_offset_minutes, &optional_of<&json_read::i32>>},
    {"idle_threshold_secs", false, false,
     &into<WorkContext, &WorkContext::idle_threshold_secs, &optional_of<&json_read::u64>>},
    {"break_threshold_secs", false, false,
     &into<WorkContext, &WorkContext::break_threshold_secs, &optional_of<&json_read::u64>>},
    {"projects", true, true, &into<WorkContext, &WorkContext::projects, &list_of<&read_project_ctx>>},
    {"tasks", true, true, &into<WorkContext, &WorkContext::tasks, &list_of<&read_task_ctx>>},
    {"active_incidents", true, true, &into<WorkContext, &WorkContext::active_incidents, kTextList>},
    {"tenant_rules", false, false,
     &into<WorkContext, &WorkContext::tenant_rules, &list_of<&read_tenant_rule>>},
    {"attribution_signals", false, false,
     &into<WorkContext, &WorkContext::attribution_signals,
           &optional_of<&list_of<&read_attribution_signal>>>},
    {"attribution_enabled", false, false,
     &into<WorkContext, &WorkContext::attribution_enabled, &optional_of<&json_read::boolean>>},
    {"ml_enabled", false, false,
     &into<WorkContext, &WorkContext::ml_enabled, &optional_of<&json_read::boolean>>},
}};

}  // namespace

Result<ProjectAttributionCtx> read_project_attribution_ctx(const Json& v) {
  // Every element may be left off, so a short array never fails on length.
  static constexpr RecordShape<ProjectAttributionCtx> kShape{
      "struct ProjectAttributionCtx", "", kProjectAttributionFields};
  return json_read::record(v, kShape);
}

Result<ProjectCtx> read_project_ctx(const Json& v) {
  static constexpr RecordShape<ProjectCtx> kShape{
      "struct ProjectCtx", "struct ProjectCtx with 7 elements", kProjectFields};
  return json_read::record(v, kShape);
}

Result<TaskCtx> read_task_ctx(const Json& v) {
  static constexpr RecordShape<TaskCtx> kShape{
      "struct TaskCtx", "struct TaskCtx with 11 elements", kTaskFields};
  return json_read::record(v, kShape);
}

Result<TenantRule> read_tenant_rule(const Json& v) {
  static constexpr RecordShape<TenantRule> kShape{
      "struct TenantRule", "struct TenantRule with 3 elements", kTenantRuleFields};
  return json_read::record(v, kShape);
}

Result<AttributionSignal> read_attribution_signal(const Json& v) {
  static constexpr RecordShape<AttributionSignal> kShape{
      "struct AttributionSignal", "struct AttributionSignal with 5 elements",
      kAttributionSignalFields};
  return json_read::record(v, kShape);
}

Result<WorkContext> read_work_context(const Json& v) {
  static constexpr RecordShape<WorkContext> kShape{
      "struct WorkContext", "struct WorkContext with 16 elements", kWorkContextFields};
  return json_read::record(v, kShape);
}

}  // namespace corvane
