#include "topmost/occluder_sightings.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using V = SightingVerdict;

TEST(OccluderSightings, CountsWithin120SecondsConcedesFor300AndThenCountsAfresh) {
  struct Sighting {
    int64_t at_ms;
    V verdict;
  };
  const Sighting sightings[] = {
      {0, V::kRepin},
      {60'000, V::kRepin},
      {119'999, V::kRepin},
      // 120 s after the window began: a first sighting again.
      {120'000, V::kRepin},
      {120'001, V::kRepin},
      {120'002, V::kRepin},
      {120'003, V::kConcede},
      {120'004, V::kConcessionHolds},
      // Kept through the prune while the concession runs, however old.
      {420'002, V::kConcessionHolds},
      {420'003, V::kRepin},
      {420'004, V::kRepin},
  };
  OccluderSightings table;
  for (const Sighting& s : sightings) {
    SCOPED_TRACE(s.at_ms);
    EXPECT_EQ(table.sight({7, 42}, s.at_ms), s.verdict);
  }
}

TEST(OccluderSightings, KnowsAnOccluderByHandleAndProcessAndDropsIdleEntries) {
  OccluderSightings table;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(table.sight({7, 42}, i), V::kRepin);
  // Same handle, another process: another occluder.
  EXPECT_EQ(table.sight({7, 43}, 3), V::kRepin);
  EXPECT_EQ(table.sight({7, 42}, 4), V::kConcede);
  EXPECT_EQ(table.size(), 2u);

  // A sighting of a third window 120 s later drops the idle one, keeps the conceded one.
  EXPECT_EQ(table.sight({8, 42}, 120'003), V::kRepin);
  EXPECT_EQ(table.size(), 2u);
}

}  // namespace
}  // namespace corvane
