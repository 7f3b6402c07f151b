#include "work_context/work_context.h"

#include <functional>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using json_read::Json;

Json base_context() {
  return Json::parse(R"({
    "employee_role": "Engineer", "department": "R&D", "team": "Core",
    "seniority": "senior", "shift_hours": "09:00-17:30",
    "projects": [{"id": "p1", "name": "Apollo"}],
    "tasks": [{"id": "t1", "title": "Fix login", "project_id": "p1", "in_progress": true}],
    "active_incidents": ["Outage [high]"]
  })");
}

// A field table's whole behaviour shows in the failure it reports, so most
// cases are a change to a valid context and the exact message expected.
struct FailCase {
  const char* name;
  std::function<void(Json&)> change;
  const char* message;
};

TEST(ReadWorkContext, Failures) {
  const FailCase cases[] = {
      {"null context", [](Json& j) { j = nullptr; }, "invalid type: null, expected struct WorkContext"},
      {"string context", [](Json& j) { j = "ctx"; },
       R"(invalid type: string "ctx", expected struct WorkContext)"},
      {"track_all_day null", [](Json& j) { j["track_all_day"] = nullptr; },
       "invalid type: null, expected a boolean"},
      {"track_all_day 1", [](Json& j) { j["track_all_day"] = 1; },
       "invalid type: integer `1`, expected a boolean"},
      {"tenant_rules null", [](Json& j) { j["tenant_rules"] = nullptr; },
       "invalid type: null, expected a sequence"},
      {"idle -1", [](Json& j) { j["idle_threshold_secs"] = -1; },
       "invalid value: integer `-1`, expected u64"},
      {"idle 120.0", [](Json& j) { j["idle_threshold_secs"] = Json::parse("120.0"); },
       "invalid type: floating point `120.0`, expected u64"},
      {"idle 1e2", [](Json& j) { j["idle_threshold_secs"] = Json::parse("1e2"); },
       "invalid type: floating point `100.0`, expected u64"},
      {"idle string", [](Json& j) { j["idle_threshold_secs"] = "120"; },
       R"(invalid type: string "120", expected u64)"},
      {"break -5", [](Json& j) { j["break_threshold_secs"] = -5; },
       "invalid value: integer `-5`, expected u64"},
      {"tz 2147483648", [](Json& j) { j["employee_tz_offset_minutes"] = 2147483648LL; },
       "invalid value: integer `2147483648`, expected i32"},
      {"department missing", [](Json& j) { j.erase("department"); }, "missing field `department`"},
      {"department null", [](Json& j) { j["department"] = nullptr; },
       "invalid type: null, expected a string"},
      {"employee_role and projects missing",
       [](Json& j) {
         j.erase("employee_role");
         j.erase("projects");
       },
       "missing field `employee_role`"},
      {"team and department numbers",
       [](Json& j) {
         j["team"] = 2;
         j["department"] = 1;
       },
       "invalid type: integer `1`, expected a string"},
      // A bad value is reported before any missing key, whatever their order.
      {"bad value beats missing key",
       [](Json& j) {
         j.erase("employee_role");
         j["tasks"] = "none";
       },
       R"(invalid type: string "none", expected a sequence)"},
      {"attribution string", [](Json& j) { j["projects"][0]["attribution"] = "x"; },
       R"(invalid type: string "x", expected struct ProjectAttributionCtx)"},
      {"attribution number", [](Json& j) { j["projects"][0]["attribution"] = 3; },
       "invalid type: integer `3`, expected struct ProjectAttributionCtx"},
      {"attribution domains null", [](Json& j) { j["projects"][0]["attribution"] = {{"domains", nullptr}}; },
       "invalid type: null, expected a sequence"},
      {"attribution keyword number",
       [](Json& j) { j["projects"][0]["attribution"] = {{"keywords", {"a", 7}}}; },
       "invalid type: integer `7`, expected a string"},
      {"null project", [](Json& j) { j["projects"].push_back(nullptr); },
       "invalid type: null, expected struct ProjectCtx"},
      {"project without name", [](Json& j) { j["projects"][0].erase("name"); }, "missing field `name`"},
      {"task kind null", [](Json& j) { j["tasks"][0]["kind"] = nullptr; },
       "invalid type: null, expected a string"},
      {"task in_progress text", [](Json& j) { j["tasks"][0]["in_progress"] = "yes"; },
       R"(invalid type: string "yes", expected a boolean)"},
      {"task without in_progress", [](Json& j) { j["tasks"][0].erase("in_progress"); },
       "missing field `in_progress`"},
      {"task keywords object", [](Json& j) { j["tasks"][0]["attribution_keywords"] = Json::object(); },
       "invalid type: map, expected a sequence"},
      {"task as number", [](Json& j) { j["tasks"][0] = 5; }, "invalid type: integer `5`, expected struct TaskCtx"},
      {"incident null", [](Json& j) { j["active_incidents"][0] = nullptr; },
       "invalid type: null, expected a string"},
      {"rule without label", [](Json& j) { j["tenant_rules"] = {{{"pattern", "x"}, {"match_type", "app"}}}; },
       "missing field `label`"},
      {"rule as short array", [](Json& j) { j["tenant_rules"] = Json::parse(R"([["x", "app"]])"); },
       "invalid length 2, expected struct TenantRule with 3 elements"},
      {"rule as long array", [](Json& j) { j["tenant_rules"] = Json::parse(R"([["x", "app", "idle", "extra"]])"); },
       "invalid length 4, expected fewer elements in array"},
      {"signal confirmations null",
       [](Json& j) {
         j["attribution_signals"] = {
             {{"signal_type", "domain"}, {"signal_value", "a.com"}, {"entity_id", "t1"}, {"confirmations", nullptr}}};
       },
       "invalid type: null, expected u32"},
      {"signal confirmations 4294967296",
       [](Json& j) { j["attribution_signals"] = Json::parse(R"([["domain", "a.com", "t1", null, 4294967296]])"); },
       "invalid value: integer `4294967296`, expected u32"},
      {"signal without entity_id", [](Json& j) { j["attribution_signals"] = Json::parse(R"([["domain", "a.com"]])"); },
       "invalid length 2, expected struct AttributionSignal with 5 elements"},
      {"attribution_enabled text", [](Json& j) { j["attribution_enabled"] = "true"; },
       R"(invalid type: string "true", expected a boolean)"},
  };
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.name);
    Json j = base_context();
    c.change(j);
    auto got = read_work_context(j);
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), c.message);
  }
}

TEST(ReadWorkContext, AbsentFieldsTakeTheirDefaults) {
  auto got = read_work_context(base_context());
  ASSERT_TRUE(got.ok()) << got.error();
  const WorkContext& w = *got;
  EXPECT_EQ(w.employee_role, "Engineer");
  EXPECT_EQ(w.shift_hours, "09:00-17:30");
  EXPECT_FALSE(w.track_all_day);
  EXPECT_FALSE(w.employee_tz_offset_minutes);
  EXPECT_FALSE(w.idle_threshold_secs);
  EXPECT_FALSE(w.break_threshold_secs);
  EXPECT_TRUE(w.tenant_rules.empty());
  EXPECT_FALSE(w.attribution_signals);
  EXPECT_FALSE(w.attribution_enabled);
  EXPECT_FALSE(w.ml_enabled);
  ASSERT_EQ(w.projects.size(), 1u);
  ProjectCtx apollo;
  apollo.id = "p1";
  apollo.name = "Apollo";
  EXPECT_EQ(w.projects[0], apollo);
  ASSERT_EQ(w.tasks.size(), 1u);
  EXPECT_EQ(w.tasks[0].kind, "task");
  EXPECT_TRUE(w.tasks[0].in_progress);
  EXPECT_FALSE(w.tasks[0].due_date);
  EXPECT_FALSE(w.tasks[0].attribution_keywords);
  EXPECT_EQ(w.active_incidents, std::vector<std::string>{"Outage [high]"});
}

TEST(ReadWorkContext, NullGivesNoneForOptionalFields) {
  Json j = base_context();
  for (const char* key : {"employee_tz_offset_minutes", "idle_threshold_secs", "break_threshold_secs",
                          "attribution_signals", "attribution_enabled", "ml_enabled"}) {
    j[key] = nullptr;
  }
  j["projects"][0]["attribution"] = nullptr;
  j["projects"][0]["client_name"] = nullptr;
  j["tasks"][0]["attribution_keywords"] = nullptr;
  auto got = read_work_context(j);
  ASSERT_TRUE(got.ok()) << got.error();
  EXPECT_EQ(*got, *read_work_context(base_context()));
}

TEST(ReadWorkContext, PresentValues) {
  Json j = base_context();
  j["department"] = "";
  j["track_all_day"] = true;
  j["employee_tz_offset_minutes"] = -720;
  j["idle_threshold_secs"] = 0;
  j["break_threshold_secs"] = 18446744073709551615ull;
  j["tenant_rules"] = {{{"pattern", "slack"}, {"match_type", "app"}, {"label", "productive"}}};
  j["attribution_signals"] = Json::array();
  j["attribution_enabled"] = false;
  j["ml_enabled"] = true;
  j["tasks"][0]["kind"] = "subtask";
  j["tasks"][0]["attribution_keywords"] = {"deploy", "deploy"};
  j["projects"][0]["attribution"] = {{"apps", {"code"}}, {"domains", {"a.com"}}};
  auto got = read_work_context(j);
  ASSERT_TRUE(got.ok()) << got.error();
  const WorkContext& w = *got;
  EXPECT_EQ(w.department, "");
  EXPECT_TRUE(w.track_all_day);
  EXPECT_EQ(w.employee_tz_offset_minutes, -720);
  EXPECT_EQ(w.idle_threshold_secs, 0u);
  EXPECT_EQ(w.break_threshold_secs, UINT64_MAX);
  EXPECT_EQ(w.tenant_rules, (std::vector<TenantRule>{{"slack", "app", "productive"}}));
  ASSERT_TRUE(w.attribution_signals);
  EXPECT_TRUE(w.attribution_signals->empty());
  EXPECT_EQ(w.attribution_enabled, false);
  EXPECT_EQ(w.ml_enabled, true);
  EXPECT_EQ(w.tasks[0].kind, "subtask");
  EXPECT_EQ(w.tasks[0].attribution_keywords, (std::vector<std::string>{"deploy", "deploy"}));
  EXPECT_EQ(w.projects[0].attribution, (ProjectAttributionCtx{{"a.com"}, {}, {"code"}}));
}

TEST(ReadWorkContext, UnknownKeysAreIgnoredAtAnyDepth) {
  Json j = base_context();
  // Values that would fail if they were looked at.
  j["zzz"] = {{"deep", {nullptr, 1.5}}};
  j["Employee_role"] = nullptr;
  j["projects"][0]["extra"] = Json::array({nullptr});
  j["projects"][0]["attribution"] = {{"other", nullptr}};
  j["tasks"][0]["kind_"] = 3;
  auto got = read_work_context(j);
  ASSERT_TRUE(got.ok()) << got.error();
  EXPECT_EQ(got->projects[0].attribution, ProjectAttributionCtx{});
}

TEST(ReadProjectAttributionCtx, EmptyFormsGiveEmptyLists) {
  for (const char* text : {"{}", "[]"}) {
    SCOPED_TRACE(text);
    auto got = read_project_attribution_ctx(Json::parse(text));
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(*got, ProjectAttributionCtx{});
  }
  // Array order is domains, keywords, apps.
  auto got = read_project_attribution_ctx(Json::parse(R"([["d"], ["k"], ["a"]])"));
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(*got, (ProjectAttributionCtx{{"d"}, {"k"}, {"a"}}));
  auto longer = read_project_attribution_ctx(Json::parse("[[], [], [], []]"));
  ASSERT_FALSE(longer.ok());
  EXPECT_EQ(longer.error(), "invalid length 4, expected fewer elements in array");
}

TEST(ReadWorkContext, ArrayForm) {
  // The 16 fields by position; the last four are left off or given.
  const Json base = Json::parse(R"([
    "Engineer", "R&D", "Core", "senior", "09:00-17:30", true, 120, 300, 900,
    [["p1", "Apollo", null, "AP"]],
    [["t1", "Fix login", "p1", false, null, "2024-05-01", null, "task", null]],
    []
  ])");
  ASSERT_EQ(base.size(), 12u);
  auto twelve = read_work_context(base);
  ASSERT_TRUE(twelve.ok()) << twelve.error();
  EXPECT_TRUE(twelve->track_all_day);
  EXPECT_EQ(twelve->employee_tz_offset_minutes, 120);
  EXPECT_EQ(twelve->idle_threshold_secs, 300u);
  EXPECT_EQ(twelve->break_threshold_secs, 900u);
  EXPECT_EQ(twelve->projects[0].code, "AP");
  EXPECT_EQ(twelve->tasks[0].due_date, "2024-05-01");
  EXPECT_TRUE(twelve->tenant_rules.empty());
  EXPECT_FALSE(twelve->attribution_signals);
  EXPECT_FALSE(twelve->attribution_enabled);
  EXPECT_FALSE(twelve->ml_enabled);

  Json sixteen = base;
  sixteen.push_back(Json::array({Json::array({"a", "app", "idle"})}));
  sixteen.push_back(Json::array({Json::array({"domain", "a.com", "t1"})}));
  sixteen.push_back(true);
  sixteen.push_back(nullptr);
  auto full = read_work_context(sixteen);
  ASSERT_TRUE(full.ok()) << full.error();
  EXPECT_EQ(full->tenant_rules, (std::vector<TenantRule>{{"a", "app", "idle"}}));
  ASSERT_TRUE(full->attribution_signals);
  ASSERT_EQ(full->attribution_signals->size(), 1u);
  EXPECT_EQ((*full->attribution_signals)[0].signal_value, "a.com");
  EXPECT_EQ((*full->attribution_signals)[0].confirmations, 0u);
  EXPECT_EQ(full->attribution_enabled, true);
  EXPECT_FALSE(full->ml_enabled);

  struct LengthCase {
    std::size_t length;
    const char* message;
  };
  const LengthCase lengths[] = {
      {0, "invalid length 0, expected struct WorkContext with 16 elements"},
      {7, "invalid length 9, expected struct WorkContext with 16 elements"},
      {11, "invalid length 11, expected struct WorkContext with 16 elements"},
      {17, "invalid length 17, expected fewer elements in array"},
  };
  for (const LengthCase& c : lengths) {
    SCOPED_TRACE(c.length);
    Json a = sixteen;
    a.push_back(nullptr);
    a.erase(a.begin() + static_cast<std::ptrdiff_t>(c.length), a.end());
    auto got = read_work_context(a);
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), c.message);
  }
}

TEST(ReadTaskCtx, ArrayLengths) {
  const Json full = Json::parse(
      R"(["t2", "Sub", "p1", true, "2024-01-01", null, "desc", "subtask", "t1", "M1", ["kw"]])");
  struct Case {
    std::size_t length;
    const char* message;  // "" when it reads
  };
  const Case cases[] = {
      {3, "invalid length 3, expected struct TaskCtx with 11 elements"},
      {4, "invalid length 5, expected struct TaskCtx with 11 elements"},
      {6, "invalid length 8, expected struct TaskCtx with 11 elements"},
      {8, "invalid length 8, expected struct TaskCtx with 11 elements"},
      {9, ""},
      {11, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Json a = full;
    a.erase(a.begin() + static_cast<std::ptrdiff_t>(c.length), a.end());
    auto got = read_task_ctx(a);
    if (*c.message == '\0') {
      ASSERT_TRUE(got.ok()) << got.error();
      EXPECT_EQ(got->parent_task_id, "t1");
      continue;
    }
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), c.message);
  }
  auto nine = read_task_ctx(Json::parse(R"(["t2", "Sub", "p1", true, null, null, null, "subtask", "t1"])"));
  ASSERT_TRUE(nine.ok());
  EXPECT_FALSE(nine->milestone_name);
  EXPECT_FALSE(nine->attribution_keywords);
  auto all = read_task_ctx(full);
  ASSERT_TRUE(all.ok());
  EXPECT_EQ(all->attribution_keywords, std::vector<std::string>{"kw"});
}

TEST(ReadProjectCtx, ArrayLengths) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"(["p", "P", null])", "invalid length 3, expected struct ProjectCtx with 7 elements"},
      {R"(["p", "P", null, null])", ""},
      {R"(["p", "P", null, null, "2024", null, [["d"]]])", ""},
      {R"(["p", "P", null, null, null, null, null, 1])", "invalid length 8, expected fewer elements in array"},
      {R"(["p", "P", null, null, null, null, "x"])",
       R"(invalid type: string "x", expected struct ProjectAttributionCtx)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto got = read_project_ctx(Json::parse(c.json));
    if (*c.message == '\0') {
      EXPECT_TRUE(got.ok()) << got.error();
      continue;
    }
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), c.message);
  }
}

TEST(ReadAttributionSignal, ConfirmationsDefaultToZero) {
  auto obj = read_attribution_signal(
      Json::parse(R"({"signal_type": "app", "signal_value": "code", "entity_id": "t1"})"));
  ASSERT_TRUE(obj.ok()) << obj.error();
  EXPECT_EQ(obj->confirmations, 0u);
  EXPECT_FALSE(obj->project_id);
  auto arr = read_attribution_signal(Json::parse(R"(["app", "code", "t1", "p1", 4294967295])"));
  ASSERT_TRUE(arr.ok()) << arr.error();
  EXPECT_EQ(*arr, (AttributionSignal{"app", "code", "t1", "p1", 4294967295u}));
}

}  // namespace
}  // namespace corvane
