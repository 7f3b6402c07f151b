#include "attribution/decision_core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attribution/match_builders.h"
#include "attribution/test_workspace.h"

namespace corvane {
namespace {

using namespace corvane::testing;
using ::testing::ElementsAreArray;

constexpr const char* kNoClaimant = "no claimant: nothing declared or learned matches this place";

struct Outcome {
  AttributionDecision decision;
  DecisionEvidence evidence;
};

Outcome decide(const CalibrationState& s, const char* title, const char* host, const char* exe,
               const std::vector<AttributionSignal>& signals = {},
               const SemanticLookup& lookup = FakeSemantics{}.lookup()) {
  Outcome out;
  out.decision =
      decide_attribution(s, title, host, "", exe, kTestToday, signals, out.evidence, lookup);
  return out;
}

enum class Kind { silent, book, suggest };

Kind kind_of(const AttributionDecision& d) {
  if (std::holds_alternative<BookDecision>(d)) return Kind::book;
  if (std::holds_alternative<Suggestion>(d)) return Kind::suggest;
  return Kind::silent;
}

// The booked entity or the suggested project.
std::string target_of(const AttributionDecision& d) {
  if (const auto* b = std::get_if<BookDecision>(&d)) return b->entity_id;
  if (const auto* s = std::get_if<Suggestion>(&d)) return s->project_id;
  return "";
}

TEST(DecideAttribution, WhichStageAnswers) {
  const CalibrationState s = TestWorkspace().state();
  const std::vector<AttributionSignal> learned = {signal("app", "notes", "t5", 2)};
  struct Case {
    const char* name;
    const char* title;
    const char* host;
    const char* exe;
    std::vector<AttributionSignal> signals;
    Kind kind;
    std::string target;
    std::optional<std::string> alt_project;
    std::optional<std::string> site;
    std::optional<std::string> decline;
    std::optional<std::string> place_kind;
  };
  const Case cases[] = {
      {"one clear task books",
       "Warehouse sync - Google Chrome",
       "",
       "chrome.exe",
       {},
       Kind::book,
       "t4",
       {},
       {},
       {},
       {}},
      {"two tasks of one project name the project",
       "template checkout",
       "",
       "gedit",
       {},
       Kind::suggest,
       "p1",
       {},
       "beats_group",
       kNoClaimant,
       {}},
      {"words nobody knows",
       "Quarterly planning",
       "",
       "gedit",
       {},
       Kind::silent,
       "",
       {},
       "nothing_scored",
       kNoClaimant,
       {}},
      {"a declared host claims a page nobody's words match",
       "Quarterly planning",
       "zq.io",
       "firefox",
       {},
       Kind::suggest,
       "p1",
       {},
       "nothing_scored",
       {},
       "domain"},
      {"a declared host beats the words",
       "warehouse export",
       "zq.io",
       "firefox",
       {},
       Kind::suggest,
       "p1",
       "p2",
       "beats_group",
       {},
       "domain"},
      {"a declared program does not",
       "warehouse export",
       "",
       "Figma",
       {},
       Kind::suggest,
       "p2",
       {},
       "beats_group",
       {},
       "app"},
      {"a learned program does",
       "warehouse export",
       "",
       "notes",
       learned,
       Kind::suggest,
       "p3",
       "p2",
       "beats_group",
       {},
       {}},
      {"one strong word is not enough for a project",
       "Template",
       "",
       "gedit",
       {},
       Kind::silent,
       "",
       {},
       "fallthrough",
       kNoClaimant,
       {}},
      {"a claim after a failed group test",
       "Template",
       "zq.io",
       "firefox",
       {},
       Kind::suggest,
       "p1",
       {},
       "fallthrough",
       {},
       "domain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = decide(s, c.title, c.host, c.exe, c.signals);
    ASSERT_EQ(kind_of(o.decision), c.kind);
    EXPECT_EQ(target_of(o.decision), c.target);
    if (const auto* sug = std::get_if<Suggestion>(&o.decision)) {
      EXPECT_EQ(sug->alt_project_id, c.alt_project);
    }
    EXPECT_EQ(o.evidence.anchor_site, c.site);
    EXPECT_EQ(o.evidence.anchor_decline, c.decline);
    EXPECT_EQ(o.evidence.anchor_place_kind, c.place_kind);
  }
}

TEST(DecideAttribution, ABookingAndItsEvidence) {
  const CalibrationState s = TestWorkspace().state();
  const Outcome o = decide(s, "Warehouse sync - Google Chrome", "", "chrome.exe");
  const auto& b = std::get<BookDecision>(o.decision);
  EXPECT_EQ(b, (BookDecision{"t4", "Warehouse sync", "p2", "task",
                             "title matched warehouse, sync (task: Warehouse sync)", 0.85f}));
  // The only match: the runner-up scores 0, so the margin is the score.
  EXPECT_EQ(o.evidence,
            (DecisionEvidence{0.85f, 1.0f, 1.0f, 2, "title", 0.85f, {}, {}, {}, b.reason}));
}

TEST(DecideAttribution, BookingReasonNamesEveryChannel) {
  TestWorkspace w;
  w.tasks[3].attribution_keywords = std::vector<std::string>{"logistics"};
  w.tasks[3].description = "nightly stock transfer";
  const CalibrationState s = w.state();
  const Outcome o = decide(s, "Warehouse sync logistics", "stock.example.org", "firefox");
  const auto* b = std::get_if<BookDecision>(&o.decision);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->reason,
            "title matched warehouse, sync; declared matched logistics; address/app matched stock "
            "(task: Warehouse sync)");
  EXPECT_EQ(o.evidence.channels, "title+side");
  EXPECT_EQ(o.evidence.matched_token_count, 4u);
}

TEST(DecideAttribution, NoBookingWithoutAClearWinner) {
  {
    SCOPED_TRACE("the same task twice: equal best scores leave no margin");
    TestWorkspace w;
    w.tasks.push_back(task("t7", "Warehouse sync", "p3"));
    const Outcome o = decide(w.state(), "Warehouse sync", "", "gedit");
    EXPECT_EQ(kind_of(o.decision), Kind::silent);
    EXPECT_EQ(o.evidence.anchor_site, "fallthrough");
  }
  {
    SCOPED_TRACE("booking switched off by calibration still names the project");
    CalibrationState s = TestWorkspace().state();
    s.booking_enabled = false;
    const Outcome o = decide(s, "Warehouse sync", "", "gedit");
    const auto* sug = std::get_if<Suggestion>(&o.decision);
    ASSERT_NE(sug, nullptr);
    EXPECT_EQ(sug->project_id, "p2");
    EXPECT_EQ(
        sug->reason,
        "matched warehouse, sync across 1 task(s) in Borealis \u2014 enough to name the project, "
        "not the task");
  }
}

TEST(DecideAttribution, AProjectLevelSuggestion) {
  const CalibrationState s = TestWorkspace().state();
  const Outcome o = decide(s, "template checkout", "", "");
  const auto& sug = std::get<Suggestion>(o.decision);
  EXPECT_THAT(sug.candidate_ids, ElementsAreArray({"t1", "t2"}));
  EXPECT_EQ(sug.reason,
            "matched template, checkout across 2 task(s) in Apollo \u2014 enough to name the "
            "project, not "
            "the task");
  EXPECT_EQ(sug.project_label, "Apollo");
  EXPECT_FALSE(sug.milestone);
  EXPECT_EQ(sug.confidence, 1.0f);
  EXPECT_FALSE(sug.nominated);
  EXPECT_EQ(o.evidence.score, 1.0f);
  EXPECT_EQ(o.evidence.margin, 1.0f);
  EXPECT_EQ(o.evidence.matched_token_count, 2u);
  EXPECT_EQ(o.evidence.channels, "title");
  EXPECT_EQ(o.evidence.explained_w, 0.5f);
  EXPECT_EQ(o.evidence.reason, sug.reason);
}

TEST(DecideAttribution, ASharedMilestoneNamesTheSuggestion) {
  for (const bool shared : {true, false}) {
    SCOPED_TRACE(shared);
    TestWorkspace w;
    w.tasks[0].milestone_name = "Launch";
    w.tasks[1].milestone_name = shared ? "Launch" : "Polish";
    const Outcome o = decide(w.state(), "template checkout", "", "");
    const auto& sug = std::get<Suggestion>(o.decision);
    EXPECT_EQ(sug.milestone, shared ? std::optional<std::string>("Launch") : std::nullopt);
    EXPECT_THAT(sug.reason, ::testing::HasSubstr(shared ? "in Launch \u2014" : "in Apollo \u2014"));
    EXPECT_EQ(suggested_match(sug).suggested_project_label, shared ? "Launch" : "Apollo");
  }
}

TEST(DecideAttribution, AClaimantThatBeatsTheGroup) {
  const CalibrationState s = TestWorkspace().state();
  const Outcome o = decide(s, "warehouse export", "zq.io", "firefox");
  const auto& sug = std::get<Suggestion>(o.decision);
  const std::string claim =
      "no confident title match; zq.io is associated with this project (declared or confirmed by "
      "you)";
  // The claimant's tasks and the group's, in turn.
  EXPECT_THAT(sug.candidate_ids, ElementsAreArray({"t1", "t4", "t2", "t3"}));
  EXPECT_EQ(sug.reason, claim + "; the words on this page also match Borealis");
  EXPECT_EQ(sug.project_label, "Apollo");
  EXPECT_EQ(sug.alt_project_label, "Borealis");
  EXPECT_EQ(sug.confidence, 0.3f);
  EXPECT_EQ(suggested_match(sug).suggested_project_label, "Apollo");
  EXPECT_EQ(o.evidence.score, 0.3f);
  EXPECT_EQ(o.evidence.margin, 1.0f);
  EXPECT_EQ(o.evidence.reason, claim);
  EXPECT_EQ(o.evidence.channels, "");
}

TEST(DecideAttribution, AtMostEightCandidatesFromAGroup) {
  TestWorkspace w;
  const char* words[] = {"alpha",   "bravo", "charlie", "delta", "echo",
                         "foxtrot", "golf",  "hotel",   "india"};
  std::string title;
  for (const char* word : words) {
    w.tasks.push_back(task(std::string("n-") + word, word, "p3"));
    title += std::string(word) + " ";
  }
  const Outcome o = decide(w.state(), title.c_str(), "", "");
  const auto* sug = std::get_if<Suggestion>(&o.decision);
  ASSERT_NE(sug, nullptr);
  EXPECT_EQ(sug->project_id, "p3");
  EXPECT_EQ(sug->candidate_ids.size(), 8u);
  EXPECT_THAT(sug->reason, ::testing::HasSubstr("across 9 task(s)"));
}

TEST(DecideAttribution, SemanticVeto) {
  const CalibrationState s = with_semantic_index(TestWorkspace().state());
  struct Case {
    const char* name;
    const char* title;
    const char* host;
    std::optional<float> similarity;
    bool ai_layer;
    Kind kind;
    std::string target;
    std::optional<std::string> site;
  };
  const Case cases[] = {
      {"below the floor vetoes", "template checkout", "", 0.26f, true, Kind::silent, "",
       "post_veto"},
      {"the floor itself does not", "template checkout", "", 0.27f, true, Kind::suggest, "p1",
       "beats_group"},
      {"no vector, no veto", "template checkout", "", std::nullopt, true, Kind::suggest, "p1",
       "beats_group"},
      {"AI layer off, no veto", "template checkout", "", 0.1f, false, Kind::suggest, "p1",
       "beats_group"},
      {"a claim for the vetoed project stays silent", "template checkout", "zq.io", 0.1f, true,
       Kind::silent, "", "post_veto"},
      {"a claim for another project answers", "warehouse export", "zq.io", 0.1f, true,
       Kind::suggest, "p1", "post_veto"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalibrationState state = s;
    state.ai_layer = c.ai_layer;
    const Outcome o =
        decide(state, c.title, c.host, "firefox", {}, FakeSemantics{c.similarity, {}}.lookup());
    ASSERT_EQ(kind_of(o.decision), c.kind);
    EXPECT_EQ(target_of(o.decision), c.target);
    EXPECT_EQ(o.evidence.anchor_site, c.site);
    if (const auto* sug = std::get_if<Suggestion>(&o.decision)) {
      // After a veto the claim is taken as it is, with no second project.
      if (*c.site == "post_veto") EXPECT_FALSE(sug->alt_project_id);
    }
  }
}

TEST(DecideAttribution, NominationWhenNothingElseAnswers) {
  const CalibrationState s = with_semantic_index(TestWorkspace().state());
  const FakeSemantics fake{std::nullopt, {{"p2", 0.50f}, {"p1", 0.44f}}};
  const Outcome o = decide(s, "Quarterly planning", "", "gedit", {}, fake.lookup());
  const auto& sug = std::get<Suggestion>(o.decision);
  EXPECT_EQ(sug.project_id, "p2");
  EXPECT_TRUE(sug.nominated);
  EXPECT_THAT(sug.candidate_ids, ElementsAreArray({"t3", "t4"}));
  EXPECT_EQ(o.evidence.anchor_site, "nothing_scored");
  EXPECT_EQ(o.evidence.anchor_decline, kNoClaimant);
  EXPECT_EQ(o.evidence.reason, "nominated by resemblance (cos 0.500, margin 0.060)");
}

}  // namespace
}  // namespace corvane
