#include "attribution/resemblance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attribution/test_workspace.h"

namespace corvane {
namespace {

using namespace corvane::testing;

TEST(NominateByResemblance, NeedsAClearLead) {
  TestWorkspace w;
  for (int i = 0; i < 9; ++i) w.tasks.push_back(task("x" + std::to_string(i), "Chore", "p3"));
  const CalibrationState s = with_semantic_index(w.state());
  const Place place = decompose_place("Quarterly planning", "", "", "gedit");
  struct Case {
    const char* name;
    std::vector<semantic::Resemblance> ranking;
    std::optional<std::string> project;
    const char* reason;
  };
  const Case cases[] = {
      {"lead too small", {{"p1", 0.50f}, {"p2", 0.46f}}, {}, ""},
      {"lead enough",
       {{"p1", 0.50f}, {"p2", 0.44f}},
       "p1",
       "nominated by resemblance (cos 0.500, margin 0.060)"},
      {"too little resemblance", {{"p1", 0.44f}, {"p2", -0.9f}}, {}, ""},
      {"a single project", {{"p1", 0.9f}}, {}, ""},
      {"a project without tasks", {{"p9", 0.9f}, {"p1", 0.1f}}, {}, ""},
      {"its first eight tasks, in list order",
       {{"p3", 0.9f}, {"p1", 0.1f}},
       "p3",
       "nominated by resemblance (cos 0.900, margin 0.800)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DecisionEvidence evidence;
    const auto got =
        nominate_by_resemblance(s, place, evidence, FakeSemantics{{}, c.ranking}.lookup());
    EXPECT_EQ(evidence.reason, c.reason);
    ASSERT_EQ(got.has_value(), c.project.has_value());
    if (!got) continue;
    EXPECT_EQ(got->project_id, *c.project);
    EXPECT_TRUE(got->nominated);
    EXPECT_EQ(got->confidence, 0.3f);
    EXPECT_EQ(got->reason, "this page resembles the work in this project, though no task named it");
  }
  DecisionEvidence evidence;
  const auto p3 = nominate_by_resemblance(s, place, evidence,
                                          FakeSemantics{{}, {{"p3", 0.9f}, {"p1", 0.1f}}}.lookup());
  ASSERT_TRUE(p3);
  EXPECT_THAT(p3->candidate_ids,
              ::testing::ElementsAreArray({"t5", "t6", "x0", "x1", "x2", "x3", "x4", "x5"}));
  EXPECT_EQ(p3->project_label, "Cascade");
}

TEST(NominateByResemblance, OnlyWithTheAILayerAndAnIndex) {
  const FakeSemantics fake{{}, {{"p1", 0.9f}, {"p2", 0.1f}}};
  const Place place = decompose_place("Quarterly planning", "", "", "gedit");
  CalibrationState off = with_semantic_index(TestWorkspace().state());
  off.ai_layer = false;
  CalibrationState no_index = TestWorkspace().state();
  no_index.ai_layer = true;
  for (const CalibrationState* s : {&off, &no_index}) {
    DecisionEvidence evidence;
    EXPECT_FALSE(nominate_by_resemblance(*s, place, evidence, fake.lookup()));
  }
}

}  // namespace
}  // namespace corvane
