#include "platform/linux/web_process/release_schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace corvane::web_process {
namespace {

struct Event {
  std::int64_t at;
  enum { kPageGone, kLastPageGone, kSettled } what;
};

// Plays the events on a schedule driven as the module's timer drives it (a
// release run whenever the earliest due time comes) and gives when releases
// ran.
std::vector<std::int64_t> releases(const std::vector<Event>& events) {
  ReleaseSchedule schedule;
  std::vector<std::int64_t> ran;
  auto run_until = [&](std::int64_t until) {
    for (auto due = schedule.next_due(); due && *due <= until; due = schedule.next_due()) {
      ASSERT_TRUE(schedule.take_due(*due));
      ran.push_back(*due);
    }
  };
  for (const Event& e : events) {
    run_until(e.at);
    switch (e.what) {
      case Event::kPageGone:
        schedule.page_gone(e.at, true);
        break;
      case Event::kLastPageGone:
        schedule.page_gone(e.at, false);
        break;
      case Event::kSettled:
        schedule.screen_settled(e.at);
        break;
    }
  }
  run_until(INT64_MAX);
  return ran;
}

TEST(ReleaseSchedule, EveryCloseAndSettledScreenIsAnsweredByAReleaseAfterIt) {
  using E = Event;
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<std::int64_t> released_at;
  };
  const Case cases[] = {
      {"a page gone", {{0, E::kPageGone}}, {1000}},
      {"the last page gone", {{0, E::kLastPageGone}}, {}},
      {"a screen settled", {{0, E::kSettled}}, {2000}},
      {"screens settled in a series", {{0, E::kSettled}, {1500, E::kSettled}, {3000, E::kSettled}}, {5000}},
      {"screens settled apart", {{0, E::kSettled}, {2500, E::kSettled}}, {2000, 4500}},
      // A second page going while the first's release is due gets its own
      // second: the first's, at 1000, would come 100 ms after it went.
      {"two pages gone close together", {{0, E::kPageGone}, {900, E::kPageGone}}, {1900}},
      {"two pages gone apart", {{0, E::kPageGone}, {1500, E::kPageGone}}, {1000, 2500}},
      // Each runs when it is due; one due first and after the other's cause
      // answers both.
      {"a screen settled, then a page gone", {{0, E::kSettled}, {1500, E::kPageGone}}, {2000, 2500}},
      {"a screen settled just before a page went", {{0, E::kSettled}, {100, E::kPageGone}}, {1100}},
      // Told after the page went: the close's release, sooner, is not its own.
      {"a page gone, then the bar told again", {{0, E::kPageGone}, {800, E::kSettled}}, {1000, 2800}},
      {"a page gone, the bar told, another page gone",
       {{0, E::kPageGone}, {300, E::kSettled}, {600, E::kPageGone}},
       {1600}},
      {"a screen settled, its release run, then a page gone",
       {{0, E::kSettled}, {3000, E::kPageGone}},
       {2000, 4000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(releases(c.events), c.released_at);
  }
}

TEST(ReleaseSchedule, NothingIsDueBeforeItsTime) {
  ReleaseSchedule schedule;
  EXPECT_FALSE(schedule.next_due().has_value());
  EXPECT_FALSE(schedule.take_due(0));
  schedule.page_gone(0, true);
  EXPECT_FALSE(schedule.take_due(999));
  EXPECT_TRUE(schedule.take_due(1000));
  EXPECT_FALSE(schedule.take_due(5000));
}

}  // namespace
}  // namespace corvane::web_process
