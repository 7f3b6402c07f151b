#include "attribution/vocabulary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

const CalendarDate kToday = make_date(2026, 3, 10);

TaskCtx task(std::string id, std::string title, std::string project_id) {
  TaskCtx t;
  t.id = std::move(id);
  t.title = std::move(title);
  t.project_id = std::move(project_id);
  return t;
}

ProjectCtx project(std::string id, std::string name) {
  ProjectCtx p;
  p.id = std::move(id);
  p.name = std::move(name);
  return p;
}

Vocabulary build(const std::vector<TaskCtx>& tasks, const std::vector<ProjectCtx>& projects) {
  return build_vocabulary(tasks, projects, kToday, false, {});
}

const Term* find_term(const Entity& e, std::string_view text) {
  for (const Term& t : e.terms) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

std::vector<std::pair<std::string, TermKind>> terms_of(const Entity& e) {
  std::vector<std::pair<std::string, TermKind>> out;
  for (const Term& t : e.terms) out.emplace_back(t.text, t.kind);
  return out;
}

// 1 / (ln(f + 1) + 1), in single precision as the weights are.
float base_weight(uint32_t f) { return 1.0f / (std::log(static_cast<float>(f) + 1.0f) + 1.0f); }

TEST(Vocabulary, DescriptionWords) {
  TaskCtx t = task("t1", "Ledger export", "p1");
  std::string description = "ledger tax abc ";  // a title word and two short words
  for (int i = 0; i < 31; ++i) description += "word" + std::string(1, static_cast<char>('a' + i % 26)) +
                                               std::string(1, static_cast<char>('a' + i / 26)) + " ";
  t.description = description;
  const Vocabulary v = build({t}, {project("p1", "Apollo")});
  const Entity& e = v.entities.at(0);
  size_t description_terms = 0;
  for (const Term& term : e.terms) description_terms += term.kind == TermKind::description;
  EXPECT_EQ(description_terms, MAX_DESCRIPTION_WORDS);  // the 31st long word is dropped
  EXPECT_EQ(find_term(e, "tax"), nullptr);               // three characters: never a description term
  EXPECT_EQ(find_term(e, "wordeb"), nullptr);            // the 31st
  ASSERT_NE(find_term(e, "ledger"), nullptr);
  EXPECT_EQ(find_term(e, "ledger")->kind, TermKind::title);  // title only
}

TEST(Vocabulary, TermsWeightsAndKinds) {
  TaskCtx a = task("a", "Invoice ledger", "p1");
  a.description = "Quarterly reconciliation";
  a.milestone_name = "Closing";
  a.attribution_keywords = std::vector<std::string>{"Netsuite sync"};
  TaskCtx b = task("b", "Invoice reminders", "p1");
  ProjectCtx p1 = project("p1", "Apollo Finance");
  p1.attribution = ProjectAttributionCtx{{"Apollo.IO "}, {"Billing Suite", "netsuite"}, {"Excel"}};
  const Vocabulary v = build({a, b}, {p1});
  const Entity& e = v.entities.at(0);
  using K = TermKind;
  const std::vector<std::pair<std::string, TermKind>> expected = {
      {"invoice", K::title},           {"ledger", K::title},         {"quarterly", K::description},
      {"reconciliation", K::description}, {"netsuite", K::task_keyword}, {"sync", K::task_keyword},
      {"closing", K::milestone},       {"apollo", K::project_name},  {"finance", K::project_name},
      {"billing", K::project_keyword}, {"suite", K::project_keyword}};
  // "netsuite" as a project keyword is already a keyword word of the project's tasks.
  EXPECT_EQ(terms_of(e), expected);

  // Title and description words weigh by task_frequency, the others by the
  // extended table; six characters or more earn 10 %.
  EXPECT_FLOAT_EQ(find_term(e, "invoice")->weight, base_weight(2) * 1.1f);
  EXPECT_EQ(find_term(e, "invoice")->task_count, 2u);
  EXPECT_FLOAT_EQ(find_term(e, "ledger")->weight, base_weight(1) * 1.1f);
  EXPECT_FLOAT_EQ(find_term(e, "quarterly")->weight, 0.4f * base_weight(1) * 1.1f);
  EXPECT_FLOAT_EQ(find_term(e, "sync")->weight, base_weight(1));
  EXPECT_FLOAT_EQ(find_term(e, "apollo")->weight, 0.4f * base_weight(2) * 1.1f);  // both tasks inherit it
  EXPECT_EQ(find_term(e, "apollo")->task_count, 2u);
  EXPECT_FLOAT_EQ(find_term(e, "suite")->weight, base_weight(2));
  EXPECT_FLOAT_EQ(e.total_weight, base_weight(2) * 1.1f + base_weight(1) * 1.1f);

  EXPECT_EQ(e.domains, std::vector<std::string>{"apollo.io "});  // lower-cased, not trimmed
  EXPECT_EQ(e.apps, std::vector<std::string>{"excel"});
  EXPECT_EQ(e.milestone, std::optional<std::string>("Closing"));
  EXPECT_EQ(v.project_names.at("p1"), "Apollo Finance");
}

TEST(Vocabulary, ProjectKeywordsAlreadyKnownAreNotInherited) {
  TaskCtx a = task("a", "Payroll export", "p1");
  TaskCtx b = task("b", "Payslip layout", "p1");
  b.attribution_keywords = std::vector<std::string>{"Gusto"};
  ProjectCtx p1 = project("p1", "HR");
  p1.attribution = ProjectAttributionCtx{{}, {"gusto", "payroll", "timesheets"}, {}};
  const Vocabulary v = build({a, b}, {p1});
  const Entity& e = v.entities.at(0);
  EXPECT_EQ(find_term(e, "gusto"), nullptr);  // a keyword word of a task of the project
  ASSERT_NE(find_term(e, "payroll"), nullptr);
  EXPECT_EQ(find_term(e, "payroll")->kind, TermKind::title);  // known list A
  ASSERT_NE(find_term(e, "timesheets"), nullptr);
  EXPECT_EQ(find_term(e, "timesheets")->kind, TermKind::project_keyword);
}

TEST(Vocabulary, ExtraWordsAreCapped) {
  TaskCtx a = task("a", "Alpha", "p1");
  std::vector<std::string> keywords;
  for (int i = 0; i < 40; ++i) keywords.push_back("kw" + std::string(2, static_cast<char>('a' + i % 26)) +
                                                   std::string(1, static_cast<char>('a' + i / 26)));
  a.attribution_keywords = keywords;
  a.milestone_name = "Milestone";
  const Vocabulary v = build({a}, {project("p1", "Apollo")});
  const Entity& e = v.entities.at(0);
  EXPECT_EQ(e.terms.size(), 1 + MAX_EXTRA_WORDS);
  EXPECT_EQ(find_term(e, "milestone"), nullptr);  // collected after the keywords, beyond the cap
}

TEST(Vocabulary, Specificity) {
  // Three projects; "ledger" in one task of p1 alone, "sync" once in every
  // project, "export" in two tasks of p2.
  const std::vector<TaskCtx> tasks = {
      task("a", "Ledger sync", "p1"), task("b", "Warehouse sync", "p2"), task("c", "Payroll sync", "p3"),
      task("d", "Invoice export", "p2"), task("e", "Report export", "p2"), task("f", "Loose sync ends", ""),
  };
  const Vocabulary v = build(tasks, {project("p1", "Apollo"), project("p2", "Borealis"), project("p3", "Cascade")});
  EXPECT_FLOAT_EQ(find_term(v.entities[0], "ledger")->specificity, 0.66f);
  EXPECT_FLOAT_EQ(find_term(v.entities[0], "sync")->specificity, 0.15f);
  EXPECT_EQ(v.common_words, std::unordered_set<std::string>{"sync"});
  // Two of two tasks of one project: 0.15 + 0.85 x 2.5 / 3.5.
  EXPECT_FLOAT_EQ(find_term(v.entities[3], "export")->specificity, 0.15f + 0.85f * 2.5f / 3.5f);
  // A task without a project counts in the frequency table only.
  EXPECT_EQ(find_term(v.entities[0], "sync")->task_count, 4u);
  EXPECT_FLOAT_EQ(find_term(v.entities[5], "loose")->specificity, 1.0f);
  // Project-name words no task holds count once for their project.
  EXPECT_FLOAT_EQ(find_term(v.entities[0], "apollo")->specificity, 0.66f);

  const Vocabulary single = build({task("a", "Ledger sync", "p1"), task("b", "Ledger export", "p1")},
                                  {project("p1", "Apollo")});
  for (const Entity& e : single.entities) {
    for (const Term& t : e.terms) EXPECT_EQ(t.specificity, 1.0f) << t.text;
  }
  EXPECT_TRUE(single.common_words.empty());
}

TEST(Vocabulary, WordSpecificity) {
  EXPECT_FLOAT_EQ(word_specificity(std::vector<uint32_t>{1}, 1.0f / 3.0f), 0.66f);
  EXPECT_FLOAT_EQ(word_specificity(std::vector<uint32_t>{1, 1, 1}, 1.0f / 3.0f), 0.15f);
  EXPECT_FLOAT_EQ(word_specificity(std::vector<uint32_t>{4}, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(word_specificity(std::vector<uint32_t>{}, 0.5f), 0.15f);  // share 1.0 when F is 0
}

TEST(Vocabulary, EntityFields) {
  TaskCtx a = task("a", "Ledger", "p1");
  a.kind = "subtask";
  a.due_date = "2025-03-31T18:00:00Z";
  a.start_date = "31.03.2025";
  a.in_progress = true;
  TaskCtx b = task("b", "Ledger", "p1");
  b.kind = "Subtask";
  TaskCtx c = task("c", "Ledger", "p2");
  c.kind = "sub-task";
  TaskCtx d = task("d", "Ledger", "p3");
  TaskCtx orphan = task("e", "Ledger", "nowhere");
  ProjectCtx p1 = project("p1", "Early name");
  ProjectCtx p1_later = project("p1", "Later name");
  p1_later.start_date = "2026-03-01";
  p1_later.attribution = ProjectAttributionCtx{{"later.io"}, {}, {}};
  ProjectCtx p2 = project("p2", "Ended");
  p2.end_date = "2026-03-09";
  ProjectCtx p3 = project("p3", "Undated");
  const Vocabulary v = build({a, b, c, d, orphan}, {p1, p2, p1_later, p3});

  EXPECT_EQ(v.entities[0].kind, "subtask");
  EXPECT_EQ(v.entities[1].kind, "task");
  EXPECT_EQ(v.entities[2].kind, "task");
  EXPECT_EQ(v.entities[0].due_date, make_date(2025, 3, 31));
  EXPECT_EQ(v.entities[0].start_date, std::nullopt);
  EXPECT_TRUE(v.entities[0].in_progress);

  // The later project of the same id gives name, dates and declarations.
  EXPECT_EQ(v.project_names.at("p1"), "Later name");
  EXPECT_EQ(v.entities[0].domains, std::vector<std::string>{"later.io"});
  EXPECT_NE(find_term(v.entities[0], "later"), nullptr);
  EXPECT_EQ(find_term(v.entities[0], "early"), nullptr);
  EXPECT_TRUE(v.entities[0].project_runs_today);
  EXPECT_FALSE(v.entities[2].project_runs_today);  // ended yesterday
  EXPECT_FALSE(v.entities[3].project_runs_today);  // no dates
  EXPECT_FALSE(v.entities[4].project_runs_today);  // no such project
  EXPECT_TRUE(v.entities[4].domains.empty());
}

TEST(Vocabulary, SemanticGroupsOnlyWithTheAiLayer) {
  const std::vector<TaskCtx> tasks = {task("a", "Ledger", "p1"), task("b", "Sync", "p2"),
                                      task("c", "Orphan", ""), task("d", "Export", "p1")};
  std::vector<semantic::SemanticEntry> seen;
  int calls = 0;
  const SemanticIndexBuilder builder = [&](std::span<const semantic::SemanticEntry> groups) {
    ++calls;
    seen.assign(groups.begin(), groups.end());
    return std::optional<semantic::SemanticIndex>(semantic::SemanticIndex{});
  };
  const Vocabulary on = build_vocabulary(tasks, {}, kToday, true, builder);
  EXPECT_TRUE(on.semantic_index.has_value());
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].key, "p1");
  EXPECT_EQ(seen[0].texts, (std::vector<std::string>{"Ledger", "Export"}));
  EXPECT_EQ(seen[1].key, "p2");

  const Vocabulary off = build_vocabulary(tasks, {}, kToday, false, builder);
  EXPECT_FALSE(off.semantic_index.has_value());
  EXPECT_EQ(calls, 1);
}

TEST(Vocabulary, WordTableCoversTermsAndCommonWords) {
  const Vocabulary v = build({task("a", "Ledger sync", "p1"), task("b", "Payroll sync", "p2")},
                             {project("p1", "Apollo"), project("p2", "Borealis")});
  for (const Entity& e : v.entities) {
    for (const Term& t : e.terms) EXPECT_EQ(v.words.word(t.word), t.text);
  }
  const auto sync = v.words.find("sync");
  ASSERT_TRUE(sync);
  EXPECT_TRUE(v.words.is_common(*sync));
  EXPECT_FALSE(v.words.is_common(*v.words.find("ledger")));
}

}  // namespace
}  // namespace corvane
