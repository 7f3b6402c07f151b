#include "attribution/seen_places.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The tally is process-wide: every test starts and ends with it empty.
class SeenPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override { clear_seen_places(); }
  void TearDown() override { clear_seen_places(); }
};

TEST_F(SeenPlacesTest, WhatIsTalliedAndUnderWhichName) {
  note_seen_place("  docs.example.com ", "  Code.exe\t", 30);
  note_seen_place("docs.example.com", "chrome.exe", 30);  // a browser: only its host counts
  note_seen_place("localhost", "msedge.exe", 600);         // neither counts
  note_seen_place("192.168.1.20", "", 600);
  note_seen_place("", "Code.exe", 29);
  note_seen_place("Docs.example.com", "code.exe", 60);  // letter case is kept: other names

  const RecentPlaces places = recent_places();
  EXPECT_EQ(places.apps, (std::vector<SeenPlace>{{"code.exe", 1}, {"Code.exe", 0}}));
  EXPECT_EQ(places.hosts, (std::vector<SeenPlace>{{"Docs.example.com", 1}, {"docs.example.com", 1}}));
  EXPECT_EQ(recent_places_json(places),
            R"([[{"value":"code.exe","minutes":1},{"value":"Code.exe","minutes":0}],)"
            R"([{"value":"Docs.example.com","minutes":1},{"value":"docs.example.com","minutes":1}]])");
}

TEST_F(SeenPlacesTest, SecondsSaturate) {
  note_seen_place("", "tool", std::numeric_limits<uint64_t>::max() - 1);
  note_seen_place("", "tool", 5);
  EXPECT_EQ(recent_places().apps.front().minutes, std::numeric_limits<uint64_t>::max() / 60);
}

TEST_F(SeenPlacesTest, FullTablesKeepCountingButTakeNoNewNamesAndListTheTop24) {
  for (size_t i = 0; i < kMaxSeenPlaces; ++i) {
    note_seen_place("h" + std::to_string(i) + ".example.com", "app" + std::to_string(i),
                    60 * (i + 1));
  }
  note_seen_place("new.example.com", "newcomer", 1'000'000);
  note_seen_place("h0.example.com", "app0", 60'000);  // existing names still grow

  const RecentPlaces places = recent_places();
  ASSERT_EQ(places.apps.size(), kListedSeenPlaces);
  ASSERT_EQ(places.hosts.size(), kListedSeenPlaces);
  EXPECT_EQ(places.apps.front(), (SeenPlace{"app0", 1001}));
  EXPECT_EQ(places.apps[1], (SeenPlace{"app511", 512}));
  EXPECT_EQ(places.apps.back(), (SeenPlace{"app489", 490}));
  EXPECT_EQ(places.hosts.front(), (SeenPlace{"h0.example.com", 1001}));
  for (const SeenPlace& p : places.apps) EXPECT_NE(p.value, "newcomer");
}

TEST_F(SeenPlacesTest, ClearingEmptiesBothLists) {
  note_seen_place("example.com", "code", 120);
  clear_seen_places();
  const RecentPlaces places = recent_places();
  EXPECT_TRUE(places.apps.empty());
  EXPECT_TRUE(places.hosts.empty());
  EXPECT_EQ(recent_places_json(places), "[[],[]]");
}

}  // namespace
}  // namespace corvane
