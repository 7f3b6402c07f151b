#include "classifier/rules_classifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

struct Case {
  const char* name;
  ClassificationInput input;
  ClassificationResult want;
};

ClassificationInput window(std::string app, std::string title, std::string host = "") {
  ClassificationInput in;
  in.app = std::move(app);
  in.title = std::move(title);
  in.host = std::move(host);
  return in;
}

ClassificationInput with_rules(ClassificationInput in, std::vector<TenantRule> rules) {
  in.tenant_rules = std::move(rules);
  return in;
}

ClassificationInput with_projects(ClassificationInput in, std::vector<std::string> names) {
  for (auto& n : names) {
    ProjectCtx project;
    project.name = std::move(n);
    in.projects.push_back(std::move(project));
  }
  return in;
}

ClassificationInput with_tasks(ClassificationInput in, std::vector<std::string> titles) {
  for (auto& t : titles) {
    TaskCtx task;
    task.title = std::move(t);
    in.tasks.push_back(std::move(task));
  }
  return in;
}

ClassificationInput with_role(ClassificationInput in, std::string role) {
  in.employee_role = std::move(role);
  return in;
}

ClassificationResult productive(float c, std::string source, std::string reason) {
  return make_productive_result(c, std::move(source), std::move(reason));
}

ClassificationResult idle(float c, std::string source, std::string reason) {
  return make_idle_result(c, std::move(source), std::move(reason));
}

void run(const std::vector<Case>& cases) {
  const RulesClassifier rules(builtin_rule_sets());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ClassificationResult got = rules.classify(c.input);
    EXPECT_EQ(got.label, c.want.label);
    EXPECT_EQ(got.source, c.want.source);
    EXPECT_EQ(got.reason, c.want.reason);
    EXPECT_FLOAT_EQ(got.confidence, c.want.confidence);
  }
}

TEST(RulesCascade, CompanyRules) {
  run({
      {"pattern trimmed and lower-cased, reason as received",
       with_rules(window("Zoom", "anything"), {{"  ZoOm ", "app", "idle"}}),
       idle(0.95f, "rules:tenant", "employer rule (app   ZoOm )")},
      {"match type is compared exactly", with_rules(window("zoom", ""), {{"zoom", "App", "idle"}}),
       productive(0.9f, "rules:app", "app: zoom")},
      {"title rule is a substring test",
       with_rules(window("notepad", "Quarterly BUDGET.xlsx"), {{"budget", "title", "productive"}}),
       productive(0.95f, "rules:tenant", "employer rule (title budget)")},
      {"domain rule covers the domain itself",
       with_rules(window("chrome", "x", "example.com"), {{"example.com", "domain", "idle"}}),
       idle(0.95f, "rules:tenant", "employer rule (domain example.com)")},
      {"domain rule covers hosts below it, host trimmed and lower-cased",
       with_rules(window("chrome", "x", " Shop.Example.com "), {{"example.com", "domain", "idle"}}),
       idle(0.95f, "rules:tenant", "employer rule (domain example.com)")},
      {"domain rule needs the dot",
       with_rules(window("chrome", "x", "badexample.com"), {{"example.com", "domain", "idle"}}),
       make_default_result()},
      {"domain rule never matches without a host",
       with_rules(window("chrome", "example.com"), {{"example.com", "domain", "idle"}}),
       make_default_result()},
      {"any label but idle is productive",
       with_rules(window("spotify", ""), {{"spotify", "app", "break"}}),
       productive(0.95f, "rules:tenant", "employer rule (app spotify)")},
      {"blank pattern is skipped, later rule decides",
       with_rules(window("vlc", "film"),
                  {{"   ", "title", "idle"}, {"film", "title", "productive"}}),
       productive(0.95f, "rules:tenant", "employer rule (title film)")},
      {"first matching rule wins",
       with_rules(window("vlc", "film"), {{"vlc", "app", "idle"}, {"film", "title", "productive"}}),
       idle(0.95f, "rules:tenant", "employer rule (app vlc)")},
      {"browsers are not exempt", with_rules(window("chrome", ""), {{"chrome", "app", "idle"}}),
       idle(0.95f, "rules:tenant", "employer rule (app chrome)")},
      {"unknown match type never matches",
       with_rules(window("vlc", ""), {{"vlc", "exe", "productive"}}),
       idle(0.9f, "rules:app", "app: vlc")},
  });
}

TEST(RulesCascade, ProgramsAndTitles) {
  run({
      {"nothing matches", window("", ""), make_default_result()},
      {"program name in another case", window("Slack", "general"),
       productive(0.9f, "rules:app", "app: slack")},
      {"program name with something added", window("slack.exe", ""), make_default_result()},
      {"the program's own window", window("corvane-desktop", ""),
       productive(0.9f, "rules:app", "app: corvane-desktop")},
      {"idle program", window("VLC", "song.mp3"), idle(0.9f, "rules:app", "app: vlc")},
      {"browser: sets not consulted, title decides", window("chrome", "PLX-1 - Jira"),
       productive(0.72f, "rules:title", "title: jira")},
      {"browser without a fragment", window("firefox", "Example Domain"), make_default_result()},
      {"first productive fragment in table order names the reason",
       window("chrome", "Wiki - conference meeting"),
       productive(0.72f, "rules:title", "title: meeting")},
      {"each list counts once; tie is productive", window("chrome", "meeting on youtube"),
       productive(0.72f, "rules:title", "title: meeting")},
      {"idle fragment with a space before it", window("msedge", "Home / X"),
       idle(0.72f, "rules:title", "title:  / x")},
      {"editor with meeting and youtube", window("code", "meeting notes - youtube"),
       productive(0.97f, "rules:app", "app: code")},
      {"idle program and idle fragment", window("spotify", "Spotify Premium"),
       idle(0.97f, "rules:app", "app: spotify")},
      {"productive program and idle fragment only", window("slack", "youtube link"),
       productive(0.9f, "rules:app", "app: slack")},
      {"idle fragment alone", window("notepad", "Netflix"),
       idle(0.72f, "rules:title", "title: netflix")},
  });
}

TEST(RulesCascade, WorkContext) {
  run({
      {"project word in title",
       with_projects(window("notepad", "Payroll export notes"), {"Payroll"}),
       productive(0.5f, "rules:context", "project: Payroll")},
      {"project name reported as received",
       with_projects(window("", "the apollo launch"), {"Project APOLLO"}),
       productive(0.5f, "rules:context", "project: Project APOLLO")},
      {"word must be 4 bytes or more", with_projects(window("", "an hr item"), {"HR"}),
       make_default_result()},
      {"whole word must occur: website vs web", with_projects(window("", "web"), {"website"}),
       make_default_result()},
      {"first matching project only",
       with_projects(window("", "alpha beta"), {"Gamma", "Beta one", "Alpha"}),
       productive(0.5f, "rules:context", "project: Beta one")},
      {"tasks after projects, reported with project:",
       with_tasks(window("", "fix login flow"), {"Login flow"}),
       productive(0.5f, "rules:context", "project: Login flow")},
      {"a project match stops the task search",
       with_tasks(with_projects(window("", "login flow"), {"Login"}), {"Flow work"}),
       productive(0.5f, "rules:context", "project: Login")},
      {"project adds to a productive fragment",
       with_projects(window("chrome", "Payroll - Jira"), {"Payroll"}),
       productive(0.97f, "rules:title", "title: jira + project: Payroll")},
      {"idle program outweighed by fragment and project",
       with_projects(window("vlc", "payroll meeting"), {"Payroll"}),
       productive(0.97f, "rules:app", "app: vlc + project: Payroll")},
      {"role word in title", with_role(window("", "designer handbook"), "Senior Designer"),
       productive(0.2f, "rules:context", "role: designer")},
      {"role of stop words and short words never counts",
       with_role(window("", "senior qa lead"), "senior QA lead"), make_default_result()},
      {"empty role", with_role(window("", "anything"), ""), make_default_result()},
      {"project plus role is exactly 0.7",
       with_role(with_projects(window("", "payroll designer"), {"Payroll"}), "Designer"),
       productive(0.7f, "rules:context", "project: Payroll + role: designer")},
      {"fragment plus role", with_role(window("chrome", "designer meeting"), "designer"),
       productive(0.92f, "rules:title", "title: meeting + role: designer")},
      {"lower-cased with the full mapping", with_projects(window("", "ОТЧЁТ за месяц"), {"Отчёт"}),
       productive(0.5f, "rules:context", "project: Отчёт")},
  });
}

TEST(RulesCascade, AppendReason) {
  std::string reason;
  append_reason(reason, "a");
  EXPECT_EQ(reason, "a");
  append_reason(reason, "b");
  EXPECT_EQ(reason, "a + b");
}

TEST(RulesCascade, DefaultResult) {
  const ClassificationResult r = make_default_result();
  EXPECT_EQ(r.label, "productive");
  EXPECT_EQ(r.source, "rules:none");
  EXPECT_EQ(r.reason, "no rule match");
  EXPECT_EQ(r.confidence, 0.0f);
}

}  // namespace
}  // namespace corvane
