#include "attribution/orderings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "attribution/weight_sums.h"

namespace corvane {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(SeenPlaceOrder, MinutesThenBytes) {
  std::vector<SeenPlace> places = {{"zoom", 3}, {"code2", 3}, {"Zoom", 3}, {"code", 3}, {"slack", 9}, {"a", 0}};
  seen_place_order(places);
  const std::vector<SeenPlace> expected = {{"slack", 9}, {"Zoom", 3}, {"code", 3}, {"code2", 3}, {"zoom", 3}, {"a", 0}};
  EXPECT_EQ(places, expected);
}

TEST(SignalConfirmationOrder, MostFirstStable) {
  std::vector<AttributionSignal> signals(4);
  const uint32_t counts[] = {5, 2, 5, 1};
  for (size_t i = 0; i < 4; ++i) {
    signals[i].confirmations = counts[i];
    signals[i].signal_value = std::to_string(i);
  }
  std::vector<const AttributionSignal*> refs;
  for (const auto& s : signals) refs.push_back(&s);
  signal_confirmation_order(refs);
  ASSERT_EQ(refs.size(), 4u);
  EXPECT_EQ(refs[0], &signals[0]);
  EXPECT_EQ(refs[1], &signals[2]);
  EXPECT_EQ(refs[2], &signals[1]);
  EXPECT_EQ(refs[3], &signals[3]);
}

Entity task(const char* id, std::vector<std::pair<const char*, TermKind>> terms, bool in_progress,
            std::optional<CalendarDate> start = std::nullopt, std::optional<CalendarDate> due = std::nullopt) {
  Entity e;
  e.id = id;
  for (const auto& [text, kind] : terms) {
    Term t;
    t.text = text;
    t.kind = kind;
    e.terms.push_back(t);
  }
  e.in_progress = in_progress;
  e.start_date = start;
  e.due_date = due;
  return e;
}

TEST(CandidateTaskOrder, MatchesThenProgressThenDates) {
  using std::chrono::days;
  const CalendarDate today = make_date(2026, 3, 10);
  const std::vector<Entity> tasks = {
      task("far", {{"invoice", TermKind::title}}, true, today + days{10}),
      task("near", {{"invoice", TermKind::title}}, true),
      task("idle", {{"invoice", TermKind::title}}, false),
      task("current", {{"invoice", TermKind::title}}, true, std::nullopt, today - days{1}),
      task("two", {{"invoice", TermKind::title}, {"ledger", TermKind::description}}, false, today + days{40}),
      // A token matched only through the project's name does not count.
      task("project", {{"ledger", TermKind::project_name}, {"invoice", TermKind::milestone}}, true),
      task("near2", {{"invoice", TermKind::task_keyword}}, true),
  };
  std::vector<const Entity*> refs;
  for (const Entity& e : tasks) refs.push_back(&e);
  const std::vector<std::string> tokens = {"invoices", "ledger", "invoices"};
  candidate_task_order(refs, tokens, today);
  std::vector<std::string> ids;
  for (const Entity* e : refs) ids.push_back(e->id);
  EXPECT_EQ(ids, (std::vector<std::string>{"two", "current", "near", "near2", "far", "idle", "project"}));
}

PlaceMatch match(float score, float raw) {
  PlaceMatch m;
  m.score = score;
  m.raw_score = raw;
  return m;
}

TEST(GroupMemberOrder, LargerScoreFirstNaNGivesWay) {
  const std::vector<PlaceMatch> ms = {match(0.2f, 0.3f), match(kNaN, 0.4f), match(0.5f, 0.1f),
                                      match(0.3f, 0.2f), match(kNaN, kNaN)};
  std::vector<const PlaceMatch*> members;
  for (const PlaceMatch& m : ms) members.push_back(&m);
  group_member_order(members);
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[0], &ms[2]);
  EXPECT_EQ(members[1], &ms[1]);  // NaN score, 0.4 raw: sorts as 0.4
  EXPECT_EQ(members[2], &ms[0]);  // 0.3 and 0.3 keep their order
  EXPECT_EQ(members[3], &ms[3]);
  EXPECT_EQ(members[4], &ms[4]);
}

TEST(ProjectGroupOrder, HeavierFirstEqualKeepOrder) {
  std::vector<MatchGroup> groups = {{"a", 0.7f, 0, {}}, {"b", 0.5f, 0, {}}, {"c", 0.7f, 0, {}},
                                    {"d", -0.0f, 0, {}}, {"e", 0.0f, 0, {}}};
  project_group_order(groups);
  std::string order;
  for (const MatchGroup& g : groups) order += g.project_id;
  EXPECT_EQ(order, "acbde");

  std::vector<MatchGroup> with_nan = {{"a", 0.5f, 0, {}}, {"b", kNaN, 0, {}}, {"c", 0.7f, 0, {}}};
  project_group_order(with_nan);
  ASSERT_EQ(with_nan.size(), 3u);
  EXPECT_EQ(with_nan[0].project_id, "c");
  EXPECT_EQ(with_nan[1].project_id, "a");
}

TEST(CalibrationSampleOrder, AscendingAndCompletesWithNaN) {
  std::vector<float> sample = {0.5f, 0.1f, 0.3f, 0.1f};
  calibration_sample_order(sample);
  EXPECT_EQ(sample, (std::vector<float>{0.1f, 0.1f, 0.3f, 0.5f}));

  std::vector<float> with_nan = {0.5f, kNaN, 0.2f, kNaN, 0.0f, -0.0f};
  calibration_sample_order(with_nan);
  ASSERT_EQ(with_nan.size(), 6u);
  EXPECT_EQ(with_nan[0], 0.0f);
  EXPECT_FALSE(std::signbit(with_nan[0]));  // +0.0 and -0.0 are equal: input order kept
  EXPECT_TRUE(std::signbit(with_nan[1]));
  EXPECT_EQ(with_nan[2], 0.2f);
  EXPECT_EQ(with_nan[3], 0.5f);
}

TEST(WeightSums, KeyOrderDecidesTheFloatTotal) {
  // 1.0 + (-1e8) + 1e8 = 0.0 in single precision, in key order 1, 2, 3.
  const std::unordered_map<uint64_t, float> by_id = {{3, 1e8f}, {1, 1.0f}, {2, -1e8f}};
  EXPECT_EQ(sum_weights_by_id(by_id), 0.0f);
  const std::unordered_map<std::string, float> by_text = {{"c", 1e8f}, {"a", 1.0f}, {"b", -1e8f}};
  EXPECT_EQ(sum_weights_by_text(by_text), 0.0f);
  // A proper prefix first; bytes compare unsigned, so "\xc3" comes after "b".
  const std::unordered_map<std::string, float> prefixed = {{"ab", -1e8f}, {"a", 1.0f}, {"A", 1e8f}};
  EXPECT_EQ(sum_weights_by_text(prefixed), 0.0f);
  const std::unordered_map<std::string, float> high = {{"\xc3", -1e8f}, {"b", 1.0f}, {"a", 1e8f}};
  EXPECT_EQ(sum_weights_by_text(high), 0.0f);

  const float empty = sum_weights_by_id({});
  EXPECT_EQ(empty, 0.0f);
  EXPECT_TRUE(std::signbit(empty));
  EXPECT_TRUE(std::signbit(sum_weights_by_text({})));
}

}  // namespace
}  // namespace corvane
