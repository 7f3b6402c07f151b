#include "classifier/rule_catalog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "classifier/catalog_tables.h"

namespace corvane {
namespace {

TEST(RuleCatalog, ReplyHoldsEveryTableInOrderWithDuplicatesKept) {
  const std::string text = write_rule_catalog(rule_catalog());
  const auto json = nlohmann::ordered_json::parse(text);
  ASSERT_TRUE(json.is_object());
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"productive_apps", "idle_apps", "productive_titles",
                                            "idle_titles", "browsers"}));
  EXPECT_EQ(json["productive_apps"].size(), 172u);
  EXPECT_EQ(json["idle_apps"].size(), 26u);
  EXPECT_EQ(json["productive_titles"].size(), 73u);
  EXPECT_EQ(json["idle_titles"].size(), 33u);
  EXPECT_EQ(json["browsers"].size(), 12u);

  EXPECT_EQ(json["productive_apps"][0], "corvane");
  EXPECT_EQ(json["productive_apps"][1], "corvane-desktop");
  EXPECT_EQ(json["productive_apps"][171], "microsoft to do");
  EXPECT_EQ(json["idle_apps"][25], "ubisoftconnect");
  EXPECT_EQ(json["productive_titles"][0], "meeting");
  EXPECT_EQ(json["productive_titles"][72], "corvane");
  EXPECT_EQ(json["idle_titles"][18], " / x");
  EXPECT_EQ(json["idle_titles"][32], "telegram web");
  EXPECT_EQ(json["browsers"][11], "floorp");

  // The same word may stand in two tables; neither copy is dropped.
  EXPECT_EQ(json["productive_apps"][167], "todoist");
  EXPECT_EQ(json["productive_titles"][9], "todoist");
  EXPECT_EQ(json["idle_apps"][0], "spotify");
  EXPECT_EQ(json["idle_titles"][9], "spotify");

  EXPECT_EQ(write_rule_catalog(rule_catalog()), text);
}

TEST(RuleCatalog, TablesAreLowerCase) {
  auto check = [](std::string_view entry) {
    for (char c : entry) EXPECT_FALSE(c >= 'A' && c <= 'Z') << entry;
  };
  for (auto e : PRODUCTIVE_APPS) check(e);
  for (auto e : IDLE_APPS) check(e);
  for (auto e : PRODUCTIVE_TITLE_WORDS) check(e);
  for (auto e : IDLE_TITLE_WORDS) check(e);
  for (auto e : BROWSERS) check(e);
}

TEST(RuleCatalog, SeedsAreTwentyFiveProductiveThenTwentyTwoIdle) {
  ASSERT_EQ(SEED_SAMPLES.size(), 47u);
  for (size_t i = 0; i < SEED_SAMPLES.size(); ++i) {
    EXPECT_EQ(SEED_SAMPLES[i].label, i < 25 ? 1.0f : 0.0f) << i;
  }
  EXPECT_EQ(SEED_SAMPLES[3].title, "Pull Request #142 \u00b7 quorvi/corvane \u00b7 GitHub");
  EXPECT_EQ(SEED_SAMPLES[40].title, "the.movie.2024.1080p.mkv - VLC media player");
}

TEST(RuleCatalog, RuleSetsAreExactWholeNames) {
  const BuiltinRuleSets sets = builtin_rule_sets();
  EXPECT_EQ(sets.productive_set.size(), 172u);
  EXPECT_EQ(sets.idle_set.size(), 26u);
  EXPECT_TRUE(sets.productive_set.count("corvane"));
  EXPECT_TRUE(sets.productive_set.count("corvane-desktop"));
  EXPECT_FALSE(sets.productive_set.count("Slack"));
  EXPECT_FALSE(sets.productive_set.count("slack.exe"));
  EXPECT_TRUE(sets.idle_set.count("vlc"));
}

}  // namespace
}  // namespace corvane
