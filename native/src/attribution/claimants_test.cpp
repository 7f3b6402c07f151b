#include "attribution/claimants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attribution/test_workspace.h"

namespace corvane {
namespace {

using namespace corvane::testing;
using ::testing::ElementsAreArray;

// Apollo and Borealis declare hosts and programs; Cascade and Delta both
// declare shared.io.
struct ClaimWorkspace {
  std::vector<ProjectCtx> projects = {
      project("p1", "Apollo",
              ProjectAttributionCtx{{"example.com", "localhost"}, {}, {"Figma", "chrome"}}),
      project("p2", "Borealis", ProjectAttributionCtx{{"docs.corp.io"}, {}, {}}),
      project("p3", "Cascade", ProjectAttributionCtx{{"shared.io"}, {}, {}}),
      project("p4", "Delta", ProjectAttributionCtx{{"shared.io"}, {}, {}}),
  };
  std::vector<TaskCtx> tasks = {
      task("t1", "Landing page copy", "p1"), task("t2", "Checkout latency audit", "p1"),
      task("t3", "Release notes", "p2"),     task("t4", "Warehouse sync", "p2"),
      task("t5", "Onboarding emails", "p3"), task("t7", "Vendor contracts", "p4"),
  };
  CalibrationState state() const {
    return calibrate_thresholds(tasks, projects, kTestToday, false);
  }
};

constexpr const char* kNoClaimant = "no claimant: nothing declared or learned matches this place";

TEST(FindClaimants, WhoClaimsThePlace) {
  const CalibrationState s = ClaimWorkspace().state();
  struct Case {
    const char* name;
    const char* host;
    const char* program;
    std::vector<AttributionSignal> signals;
    std::optional<std::string> project;  // none: no proposal
    std::vector<std::string> candidates;
    std::optional<std::string> decline;
    std::optional<std::string> place_kind;
  };
  const Case cases[] = {
      {"a development server never claims", "localhost", "", {}, {}, {}, {}, {}},
      {"nothing to look at", "", "", {}, {}, {}, {}, {}},
      {"a declared registrable domain claims itself",
       " Example.COM ",
       "",
       {},
       "p1",
       {"t1", "t2"},
       {},
       "domain"},
      {"but not its subdomains", "www.example.com", "", {}, {}, {}, kNoClaimant, {}},
      {"a declared subdomain claims itself",
       "docs.corp.io",
       "",
       {},
       "p2",
       {"t3", "t4"},
       {},
       "domain"},
      {"and the hosts below it", "x.docs.corp.io", "", {}, "p2", {"t3", "t4"}, {}, "domain"},
      {"a declared program claims", "", "Figma.exe", {}, "p1", {"t1", "t2"}, {}, "app"},
      {"a declared browser never claims", "", "chrome.exe", {}, {}, {}, kNoClaimant, {}},
      {"two projects on one host",
       "shared.io",
       "",
       {},
       {},
       {},
       "ambiguous: 2 projects claim this place",
       "domain"},
      {"one confirmation is not enough",
       "notes.app",
       "",
       {signal("domain", "notes.app", "t4", 1)},
       {},
       {},
       kNoClaimant,
       {}},
      // The learned task comes first although t3 orders before it.
      {"two confirmations claim",
       "notes.app",
       "",
       {signal("domain", "Notes.App", "t4", 2)},
       "p2",
       {"t4", "t3"},
       {},
       {}},
      {"a learned value is not trimmed",
       "notes.app",
       "",
       {signal("domain", "notes.app ", "t4", 3)},
       {},
       {},
       kNoClaimant,
       {}},
      {"a learned program", "", "notes", {signal("app", "notes", "t5", 2)}, "p3", {"t5"}, {}, {}},
      {"a learned browser never claims",
       "",
       "firefox",
       {signal("app", "firefox", "t5", 5)},
       {},
       {},
       kNoClaimant,
       {}},
      {"a signal of a task that is gone",
       "notes.app",
       "",
       {signal("domain", "notes.app", "t99", 4)},
       {},
       {},
       kNoClaimant,
       {}},
      {"other signal types never claim",
       "",
       "notes",
       {signal("title_token", "notes", "t5", 4)},
       {},
       {},
       kNoClaimant,
       {}},
      {"a learned and a declared claim disagree",
       "docs.corp.io",
       "",
       {signal("domain", "docs.corp.io", "t5", 2)},
       {},
       {},
       "ambiguous: 2 projects claim this place",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecisionEvidence evidence;
    const auto got = find_claimants(s, c.host, c.program, c.signals, {}, kTestToday,
                                    AnchorSite::fallthrough, evidence);
    EXPECT_EQ(evidence.anchor_site, "fallthrough");
    EXPECT_EQ(evidence.anchor_decline, c.decline);
    EXPECT_EQ(evidence.anchor_place_kind, c.place_kind);
    ASSERT_EQ(got.has_value(), c.project.has_value());
    if (!got) continue;
    EXPECT_EQ(got->project_id, *c.project);
    EXPECT_THAT(got->candidate_ids, ElementsAreArray(c.candidates));
    EXPECT_EQ(got->confidence, 0.3f);
    EXPECT_FALSE(got->nominated);
  }
}

TEST(FindClaimants, TheProposal) {
  const CalibrationState s = ClaimWorkspace().state();
  DecisionEvidence evidence;
  const auto got = find_claimants(s, "docs.corp.io", "", {}, {}, kTestToday,
                                  AnchorSite::nothing_scored, evidence);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->reason,
            "no confident title match; docs.corp.io is associated with this project (declared or "
            "confirmed by you)");
  EXPECT_EQ(got->project_label, "Borealis");
  EXPECT_FALSE(got->milestone);
  EXPECT_FALSE(got->alt_project_id);
  EXPECT_FALSE(got->alt_project_label);
}

TEST(FindClaimants, TasksThatFitThePageComeFirst) {
  ClaimWorkspace w;
  w.tasks.push_back(task("t8", "Pricing table", "p1"));
  w.tasks.push_back(task("t9", "Hero banner", "p1"));
  w.tasks[1].due_date = "2020-01-01";  // far in the past
  w.tasks.back().in_progress = true;
  const CalibrationState s = w.state();
  const std::vector<std::string> page = {"pricing"};
  DecisionEvidence evidence;
  const auto got =
      find_claimants(s, "example.com", "", {}, page, kTestToday, AnchorSite::fallthrough, evidence);
  ASSERT_TRUE(got);
  // Words on the page, then in progress, then current or open before far.
  EXPECT_THAT(got->candidate_ids, ElementsAreArray({"t8", "t9", "t1", "t2"}));
}

TEST(FindClaimants, OffersAtMostEightTasks) {
  ClaimWorkspace w;
  std::vector<AttributionSignal> signals;
  for (int i = 0; i < 10; ++i) {
    const std::string id = "x" + std::to_string(i);
    w.tasks.push_back(task(id, "Chore number " + std::to_string(i), "p2"));
    signals.push_back(signal("app", "notes", id, 2));
  }
  const CalibrationState s = w.state();
  for (const bool learned : {false, true}) {
    SCOPED_TRACE(learned);
    DecisionEvidence evidence;
    const auto got = find_claimants(s, learned ? "" : "docs.corp.io", learned ? "notes" : "",
                                    learned ? signals : std::vector<AttributionSignal>{}, {},
                                    kTestToday, AnchorSite::fallthrough, evidence);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->candidate_ids.size(), 8u);
    if (learned) EXPECT_EQ(got->candidate_ids.front(), "x0");
  }
}

}  // namespace
}  // namespace corvane
