// The work context: what the front end knows of the signed-in employee's work
// (shift, thresholds, projects, tasks, company rules, confirmed place hints),
// pushed whole with `update_work_context` and read strictly here. The records
// are plain values, fields in declaration order (which is also the order of
// the array form), each starting out at the value an absent key gives.
// Readers are pure and all-or-nothing; safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/json_read.h"
#include "common/result.h"

namespace corvane {

struct ProjectAttributionCtx {
  std::vector<std::string> domains;
  std::vector<std::string> keywords;
  std::vector<std::string> apps;

  bool operator==(const ProjectAttributionCtx&) const = default;
};

struct ProjectCtx {
  std::string id;
  std::string name;
  std::optional<std::string> client_name;
  std::optional<std::string> code;
  std::optional<std::string> start_date;
  std::optional<std::string> end_date;
  std::optional<ProjectAttributionCtx> attribution;

  bool operator==(const ProjectCtx&) const = default;
};

struct TaskCtx {
  std::string id;
  std::string title;
  std::string project_id;
  bool in_progress = false;
  std::optional<std::string> start_date;
  std::optional<std::string> due_date;
  std::optional<std::string> description;
  std::string kind = "task";  // "task" or "subtask"
  std::optional<std::string> parent_task_id;
  std::optional<std::string> milestone_name;
  std::optional<std::vector<std::string>> attribution_keywords;

  bool operator==(const TaskCtx&) const = default;
};

struct TenantRule {
  std::string pattern;
  std::string match_type;  // "app", "title" or "domain"
  std::string label;       // "productive" or "idle"

  bool operator==(const TenantRule&) const = default;
};

struct AttributionSignal {
  std::string signal_type;  // "domain", "app" or "title_token"
  std::string signal_value;
  std::string entity_id;
  std::optional<std::string> project_id;
  uint32_t confirmations = 0;

  bool operator==(const AttributionSignal&) const = default;
};

struct WorkContext {
  std::string employee_role;
  std::string department;
  std::string team;
  std::string seniority;
  std::string shift_hours;  // "09:00-17:30", empty without a shift today
  bool track_all_day = false;
  std::optional<int32_t> employee_tz_offset_minutes;
  std::optional<uint64_t> idle_threshold_secs;
  std::optional<uint64_t> break_threshold_secs;
  std::vector<ProjectCtx> projects;
  std::vector<TaskCtx> tasks;
  std::vector<std::string> active_incidents;
  std::vector<TenantRule> tenant_rules;
  // The three below act only when present; none leaves what they set as it was.
  std::optional<std::vector<AttributionSignal>> attribution_signals;
  std::optional<bool> attribution_enabled;
  std::optional<bool> ml_enabled;

  bool operator==(const WorkContext&) const = default;
};

[[nodiscard]] Result<WorkContext> read_work_context(const json_read::Json& v);
[[nodiscard]] Result<ProjectCtx> read_project_ctx(const json_read::Json& v);
[[nodiscard]] Result<ProjectAttributionCtx> read_project_attribution_ctx(const json_read::Json& v);
[[nodiscard]] Result<TaskCtx> read_task_ctx(const json_read::Json& v);
[[nodiscard]] Result<TenantRule> read_tenant_rule(const json_read::Json& v);
[[nodiscard]] Result<AttributionSignal> read_attribution_signal(const json_read::Json& v);

}  // namespace corvane
