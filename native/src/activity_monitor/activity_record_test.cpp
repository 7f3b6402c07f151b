#include "activity_monitor/activity_record.h"

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace corvane {
namespace {

TEST(WriteActivityRecord, BreakWithAttributionOffWritesEveryKeyInOrder) {
  ActivityRecord r{"break", "break", 1.0f, "manual", "user-initiated break", "On break", "User",
                   empty_attribution_outcome()};
  EXPECT_EQ(write_activity_record(r),
            R"({"category":"break","timer_state":"break","confidence":1.0,"source":"manual",)"
            R"("reason":"user-initiated break","window_title":"On break","app_name":"User",)"
            R"("matched_entity_id":null,"matched_entity_label":null,"matched_project_id":null,)"
            R"("match_level":"none","match_source":"none","match_confidence":0.0,"match_reason":"",)"
            R"("suggested_project_id":null,"suggested_project_label":null,"suggest_candidate_ids":[],)"
            R"("suggested_alt_project_id":null,"suggested_alt_project_label":null,)"
            R"("pin_challenge_id":null,"pin_challenge_label":null,"attribution_deliberating":false})");
}

TEST(WriteActivityRecord, EveryOutcomeFieldLandsUnderItsOwnKey) {
  AttributionOutcome a;
  a.match_level = "task";
  a.match_source = "suggest";
  a.match_reason = "title words";
  a.suggest_candidate_ids = {"t1", "t2"};
  a.matched_entity_id = "e";
  a.matched_entity_label = "el";
  a.matched_project_id = "mp";
  a.suggested_project_id = "sp";
  a.suggested_project_label = "spl";
  a.suggested_alt_project_id = "ap";
  a.suggested_alt_project_label = "apl";
  a.pin_challenge_id = "pc";
  a.pin_challenge_label = "pcl";
  a.match_confidence = 0.85f;
  a.attribution_deliberating = true;
  ActivityRecord r{"productive", "overtime", 0.72f, "rules", "", "Editor", "code", a};

  const auto j = nlohmann::ordered_json::parse(write_activity_record(r));
  const char* const keys[] = {
      "category", "timer_state", "confidence", "source", "reason", "window_title", "app_name",
      "matched_entity_id", "matched_entity_label", "matched_project_id", "match_level",
      "match_source", "match_confidence", "match_reason", "suggested_project_id",
      "suggested_project_label", "suggest_candidate_ids", "suggested_alt_project_id",
      "suggested_alt_project_label", "pin_challenge_id", "pin_challenge_label",
      "attribution_deliberating"};
  ASSERT_EQ(j.size(), std::size(keys));
  std::size_t i = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++i) EXPECT_EQ(it.key(), keys[i]);

  EXPECT_EQ(j["timer_state"], "overtime");
  EXPECT_EQ(j["confidence"].get<float>(), 0.72f);
  EXPECT_EQ(j["matched_entity_id"], "e");
  EXPECT_EQ(j["matched_entity_label"], "el");
  EXPECT_EQ(j["matched_project_id"], "mp");
  EXPECT_EQ(j["match_level"], "task");
  EXPECT_EQ(j["match_source"], "suggest");
  EXPECT_EQ(j["match_confidence"].get<float>(), 0.85f);
  EXPECT_EQ(j["match_reason"], "title words");
  EXPECT_EQ(j["suggested_project_id"], "sp");
  EXPECT_EQ(j["suggested_project_label"], "spl");
  EXPECT_EQ(j["suggest_candidate_ids"], nlohmann::ordered_json({"t1", "t2"}));
  EXPECT_EQ(j["suggested_alt_project_id"], "ap");
  EXPECT_EQ(j["suggested_alt_project_label"], "apl");
  EXPECT_EQ(j["pin_challenge_id"], "pc");
  EXPECT_EQ(j["pin_challenge_label"], "pcl");
  EXPECT_EQ(j["attribution_deliberating"], true);
}

TEST(WriteActivityRecord, TextsAreEscapedAndNonFiniteIsNull) {
  ActivityRecord r{"idle", "idle", std::nanf(""), "none", "no window", "say \"hi\"\nnext", "", {}};
  const std::string out = write_activity_record(r);
  EXPECT_NE(out.find(R"("confidence":null,)"), std::string::npos);
  EXPECT_NE(out.find(R"("window_title":"say \"hi\"\nnext",)"), std::string::npos);
  EXPECT_NE(out.find(R"("app_name":"",)"), std::string::npos);
  const auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["window_title"], "say \"hi\"\nnext");
}

TEST(WriteAttributionSignalReply, TwoKeysInOrder) {
  EXPECT_EQ(write_attribution_signal_reply({"domain", "docs.example.com"}),
            R"({"signal_type":"domain","signal_value":"docs.example.com"})");
  EXPECT_EQ(write_attribution_signal_reply({"", "a\\b"}), R"({"signal_type":"","signal_value":"a\\b"})");
}

}  // namespace
}  // namespace corvane
