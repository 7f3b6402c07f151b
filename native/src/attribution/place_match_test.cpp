#include "attribution/place_match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <unordered_map>

#include "attribution/calibration.h"
#include "attribution/weight_sums.h"
#include "attribution/word_match.h"

namespace corvane {
namespace {

using std::chrono::days;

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

// Three projects, six tasks. "invoice" is in one task of every project, so
// it is a common word (specificity 0.15); every other title word is carried
// by one task only (0.66).
struct Workspace {
  std::vector<ProjectCtx> projects = {project("p1", "Apollo"), project("p2", "Borealis"),
                                      project("p3", "Cascade")};
  std::vector<TaskCtx> tasks = {
      task("t1", "Invoice template redesign", "p1"), task("t2", "Checkout latency audit", "p1"),
      task("t3", "Invoice export pipeline", "p2"),   task("t4", "Warehouse sync", "p2"),
      task("t5", "Onboarding emails", "p3"),         task("t6", "Invoice reminders", "p3"),
  };

  Workspace() {
    projects[0].attribution = ProjectAttributionCtx{{"ZQ.io"}, {}, {"Figma"}};
  }

  CalibrationState state() const { return calibrate_thresholds(tasks, projects, kToday, false); }
};

// 1 / (ln(f + 1) + 1), and 10 % more for words of six characters or more.
float word_weight(uint32_t f, size_t chars) {
  const float w = 1.0f / (std::log(static_cast<float>(f) + 1.0f) + 1.0f);
  return chars >= 6 ? w * 1.1f : w;
}

std::vector<PlaceMatch> match(const CalibrationState& s, const char* title, const char* host = "",
                              const char* program = "", std::span<const AttributionSignal> signals = {}) {
  return match_place(s, decompose_place(title, host, "", program), kToday, signals);
}

const PlaceMatch* find(const std::vector<PlaceMatch>& ms, std::string_view id) {
  for (const PlaceMatch& m : ms) {
    if (m.entity->id == id) return &m;
  }
  return nullptr;
}

std::vector<std::string> ids(const std::vector<PlaceMatch>& ms) {
  std::vector<std::string> out;
  for (const PlaceMatch& m : ms) out.push_back(m.entity->id);
  return out;
}

TEST(MatchPlace, TwoOwnTitleWordsOfOneTask) {
  const CalibrationState s = Workspace().state();
  const auto ms = match(s, "Warehouse sync - Google Chrome", "", "chrome.exe");
  ASSERT_EQ(ids(ms), std::vector<std::string>{"t4"});
  const PlaceMatch& m = ms[0];
  const float warehouse = word_weight(1, 9) * 0.66f;
  const float sync = word_weight(1, 4) * 0.66f;
  ASSERT_EQ(m.hits.size(), 2u);
  EXPECT_EQ(m.hits[0].term_id, 0u);
  EXPECT_EQ(m.hits[1].term_id, 1u);
  EXPECT_TRUE(m.hits[0].on_title);
  EXPECT_FLOAT_EQ(m.hits[0].weight, warehouse);
  EXPECT_FLOAT_EQ(m.matched_weight, warehouse + sync);
  EXPECT_FLOAT_EQ(m.place_weight, warehouse + sync);
  EXPECT_FLOAT_EQ(m.anchor_strength, warehouse + sync);
  // The task holds every maximum of the page, so the ratios give 0.85; the
  // plain shares give 0.66.
  EXPECT_EQ(m.score, 0.85f);
  EXPECT_EQ(m.raw_score, 0.85f);
  EXPECT_TRUE(m.bookable);
  EXPECT_EQ(m.title_token_count, 2u);
  EXPECT_EQ(m.title_term_ids, (std::vector<uint64_t>{0, 1}));
  EXPECT_EQ(m.explained_w, 1.0f);
  EXPECT_EQ(m.explained_t, 1.0f);
  EXPECT_EQ(m.date_class, DateClass::open);
}

TEST(MatchPlace, Gate) {
  Workspace w;
  w.tasks[5].milestone_name = "Invoices";
  const CalibrationState s = w.state();
  struct Case {
    const char* title;
    std::vector<std::string> matched;
  };
  const Case cases[] = {
      {"", {}},
      {"-- ! --", {}},
      // One hit of a word only this task carries is enough, and bookable.
      {"Template", {"t1"}},
      // One hit of a word three tasks carry is not; nor of an inherited word.
      {"Invoice", {}},
      {"Apollo", {}},
      // Two terms of t6 ("invoice" and its milestone's "invoices") hit one token.
      {"Invoices", {}},
      // Two hits on two tokens, neither strong: an own word and an inherited one.
      {"Invoice Apollo", {"t1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(ids(match(s, c.title)), c.matched);
  }
  const auto single = match(s, "Template");
  ASSERT_EQ(single.size(), 1u);
  EXPECT_TRUE(single[0].bookable);
  const float total = word_weight(3, 7) + 2 * word_weight(1, 8);
  EXPECT_FLOAT_EQ(single[0].score, word_weight(1, 8) * 0.66f / total);  // one own id: no ratio
  EXPECT_FALSE(match(s, "Invoice Apollo")[0].bookable);
}

TEST(MatchPlace, SideChannelOnly) {
  const CalibrationState s = Workspace().state();
  const auto ms = match(s, "", "warehouse.sync.io");
  ASSERT_EQ(ids(ms), std::vector<std::string>{"t4"});
  EXPECT_EQ(ms[0].score, 0.0f);
  EXPECT_EQ(ms[0].raw_score, 0.85f);
  EXPECT_FALSE(ms[0].bookable);
  EXPECT_FALSE(ms[0].hits[0].on_title);
  EXPECT_FLOAT_EQ(ms[0].hits[0].weight, word_weight(1, 9) * 0.66f * 0.6f);
  EXPECT_EQ(ms[0].title_token_count, 0u);
  EXPECT_EQ(ms[0].explained_w, 0.0f);

  // A side term id counts on from the title tokens.
  const auto mixed = match(s, "Warehouse", "sync.io");
  ASSERT_EQ(mixed.size(), 1u);
  EXPECT_EQ(mixed[0].hits[1].term_id, 1u);
  EXPECT_FALSE(mixed[0].hits[1].on_title);
}

TEST(MatchPlace, ContentTokens) {
  const CalibrationState s = Workspace().state();
  struct Case {
    const char* title;
    uint64_t content;
    float explained_w;
  };
  const Case cases[] = {
      {"Warehouse sync · docs", 2, 1.0f},    // a trailing site name after two tokens
      {"Sync · docs", 2, 0.5f},              // only one token before it: kept
      {"Warehouse sync | a b c d", 2, 1.0f},  // a last piece without tokens names no site
      {"Warehouse sync — one two three four", 6, 2.0f / 6.0f},  // four tokens: not a site name
      {"Sync invoice invoices", 1, 1.0f},    // the common word matches both tokens
      {"Sync sync", 1, 1.0f},                // distinct tokens only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const auto ms = match(s, c.title);
    const PlaceMatch* t4 = find(ms, "t4");
    ASSERT_NE(t4, nullptr);
    EXPECT_EQ(t4->title_token_count, c.content);
    EXPECT_FLOAT_EQ(t4->explained_w, c.explained_w);
  }
}

TEST(MatchPlace, DeclaredPlace) {
  const CalibrationState s = Workspace().state();
  const float plain = match(s, "Template")[0].raw_score;
  struct Case {
    const char* host;
    const char* program;
    float factor;
  };
  const Case cases[] = {
      {"zq.io", "", 1.5f},
      {"docs.zq.io", "", 1.5f},  // without bare_is_exact a subdomain counts
      {"xzq.io", "", 1.0f},
      {"", "Figma.exe", 1.5f},
      {"", "figm.exe", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host) + c.program);
    const auto ms = match(s, "Template", c.host, c.program);
    ASSERT_EQ(ms.size(), 1u);
    EXPECT_FLOAT_EQ(ms[0].raw_score, plain * c.factor);
    EXPECT_FLOAT_EQ(ms[0].score, match(s, "Template")[0].score);
  }
}

TEST(MatchPlace, ConfirmedPlace) {
  const CalibrationState s = Workspace().state();
  const float plain = match(s, "Onboarding")[0].raw_score;
  struct Case {
    const char* name;
    std::vector<AttributionSignal> signals;
    const char* host;
    const char* program;
    float factor;
  };
  const Case cases[] = {
      {"app for the task", {{"app", "Outlook", "t5", std::nullopt, 2}}, "", "outlook.exe", 1.25f},
      {"domain for the project", {{"domain", "Example.com", "x", "p3", 3}}, "mail.example.com", "", 1.25f},
      {"one confirmation", {{"app", "outlook", "t5", std::nullopt, 1}}, "", "outlook.exe", 1.0f},
      {"other type", {{"title_token", "onboarding", "t5", std::nullopt, 5}}, "", "outlook.exe", 1.0f},
      {"browser app", {{"app", "chrome", "t5", std::nullopt, 5}}, "", "chrome.exe", 1.0f},
      {"local domain", {{"domain", "localhost", "t5", std::nullopt, 5}}, "localhost", "", 1.0f},
      {"other task", {{"app", "outlook", "t1", "p1", 5}}, "", "outlook.exe", 1.0f},
      {"other program", {{"app", "outlook", "t5", std::nullopt, 5}}, "", "thunderbird.exe", 1.0f},
      {"empty value", {{"app", "", "t5", std::nullopt, 5}}, "", "outlook.exe", 1.0f},
      {"only one counts",
       {{"app", "outlook", "t5", std::nullopt, 2}, {"app", "look", "t5", "p3", 4}},
       "",
       "outlook.exe",
       1.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ms = match(s, "Onboarding", c.host, c.program, c.signals);
    ASSERT_EQ(ms.size(), 1u);
    EXPECT_FLOAT_EQ(ms[0].raw_score, plain * c.factor);
  }
}

TEST(MatchPlace, InProgressAndCaps) {
  Workspace w;
  const float plain = match(w.state(), "Audit")[0].score;
  w.tasks[1].in_progress = true;
  const auto busy = match(w.state(), "Audit");
  EXPECT_FLOAT_EQ(busy[0].score, plain * 1.25f);
  EXPECT_FLOAT_EQ(busy[0].raw_score, plain * 1.25f);

  // Every boost at once still stays at 1.
  w.tasks[0].in_progress = true;
  w.tasks[0].due_date = "2026-03-10";
  const std::vector<AttributionSignal> confirmed = {{"domain", "zq.io", "t1", std::nullopt, 9}};
  const auto all = match(w.state(), "Template redesign", "zq.io", "figma.exe", confirmed);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].score, 1.0f);
  EXPECT_EQ(all[0].raw_score, 1.0f);
}

TEST(MatchPlace, DateAdjustment) {
  const char* page = "Warehouse sync export pipeline reminders";
  const auto scores = [&](const Workspace& w) {
    std::unordered_map<std::string, std::pair<float, float>> out;
    const CalibrationState s = w.state();
    for (const PlaceMatch& m : match(s, page)) out[m.entity->id] = {m.score, m.raw_score};
    return out;
  };
  Workspace undated;
  const auto base = scores(undated);
  ASSERT_EQ(base.size(), 3u);

  // No current task: a far task keeps its score.
  Workspace far_only;
  far_only.tasks[2].start_date = "2026-04-20";
  EXPECT_EQ(scores(far_only), base);

  // One current task: current up 15 %, far down 40 %, open unchanged.
  Workspace dated = far_only;
  dated.tasks[3].due_date = "2026-03-12";
  const auto adjusted = scores(dated);
  EXPECT_FLOAT_EQ(adjusted.at("t4").first, std::min(base.at("t4").first * 1.15f, 1.0f));
  EXPECT_FLOAT_EQ(adjusted.at("t4").second, std::min(base.at("t4").second * 1.15f, 1.0f));
  EXPECT_FLOAT_EQ(adjusted.at("t3").first, base.at("t3").first * 0.6f);
  EXPECT_FLOAT_EQ(adjusted.at("t3").second, base.at("t3").second * 0.6f);
  EXPECT_EQ(adjusted.at("t6"), base.at("t6"));

  // A far task of a project that runs today keeps its score.
  Workspace running = dated;
  running.projects[1].start_date = "2026-01-01";
  EXPECT_EQ(scores(running).at("t3"), base.at("t3"));
}

// The term search spelled out: first matching title token, else first
// matching side token.
std::optional<std::pair<uint64_t, bool>> literal_hit(const Term& t, const Place& p) {
  for (size_t i = 0; i < p.title_tokens.size(); ++i) {
    if (word_matches(t.text, p.title_tokens[i])) return std::make_pair(uint64_t{i}, true);
  }
  for (size_t i = 0; i < p.side_tokens.size(); ++i) {
    if (word_matches(t.text, p.side_tokens[i])) return std::make_pair(uint64_t{p.title_tokens.size() + i}, false);
  }
  return std::nullopt;
}

// The word table finds each term's hit through the page's token prefixes;
// it must find exactly what the scan finds, on words built to be prefixes,
// inflections, numbers and non-ASCII of one another.
TEST(MatchPlace, HitsEqualTheLiteralTermSearch) {
  const std::vector<std::string> pool = {
      "deploy", "deploys", "deployed", "deployment", "report", "reports", "reporter", "reporting",
      "reportingtool", "calendar", "calendaring", "2024", "20245", "design", "designer", "designs",
      "клиент", "клиента", "проект", "проектът", "sync", "syncs", "syncing", "bank", "banks", "bankrupt",
      "invoice", "invoices", "ledger", "ledgers"};
  std::mt19937 rng(20260310);
  const auto pick = [&](size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += pool[rng() % pool.size()] + " ";
    return s;
  };
  for (int round = 0; round < 20; ++round) {
    std::vector<TaskCtx> tasks;
    for (int i = 0; i < 30; ++i) {
      TaskCtx t = task("t" + std::to_string(i), pick(1 + rng() % 4), "p" + std::to_string(rng() % 4));
      if (rng() % 2) t.description = pick(rng() % 6);
      if (rng() % 3 == 0) t.milestone_name = pick(1);
      tasks.push_back(std::move(t));
    }
    const std::vector<ProjectCtx> projects = {project("p0", "Ledgers"), project("p1", "Designs"),
                                              project("p2", "Sync banks"), project("p3", "2024")};
    const CalibrationState s = calibrate_thresholds(tasks, projects, kToday, false);
    const Place place = decompose_place(pick(1 + rng() % 5), pick(rng() % 2), "", "");
    const auto ms = match_place(s, place, kToday, {});

    std::unordered_map<uint64_t, float> by_id;
    std::vector<std::string> expected_ids;
    for (const Entity& e : s.entities) {
      std::vector<std::pair<uint64_t, bool>> hits;
      std::vector<uint64_t> distinct;
      bool strong = false;
      for (const Term& t : e.terms) {
        const auto h = literal_hit(t, place);
        if (!h) continue;
        hits.push_back(*h);
        float w = t.weight * t.specificity * (h->second ? 1.0f : 0.6f);
        by_id[h->first] = std::max(by_id.contains(h->first) ? by_id[h->first] : w, w);
        if (std::find(distinct.begin(), distinct.end(), h->first) == distinct.end()) distinct.push_back(h->first);
        strong = strong || (h->second && is_own_word(t.kind) && t.task_count == 1);
      }
      const bool gated = (hits.size() >= 2 && distinct.size() >= 2) || strong;
      if (!gated || !(e.total_weight > 0.0f)) continue;
      expected_ids.push_back(e.id);
      const PlaceMatch* m = find(ms, e.id);
      ASSERT_NE(m, nullptr) << e.id;
      ASSERT_EQ(m->hits.size(), hits.size());
      for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(m->hits[i].term_id, hits[i].first);
        EXPECT_EQ(m->hits[i].on_title, hits[i].second);
      }
    }
    EXPECT_EQ(ids(ms), expected_ids);
    if (!ms.empty()) {
      EXPECT_EQ(ms[0].place_weight, sum_weights_by_id(by_id));
    }
  }
}

}  // namespace
}  // namespace corvane
