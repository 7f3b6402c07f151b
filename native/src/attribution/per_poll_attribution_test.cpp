#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "attribution/attribution_engine.h"
#include "attribution/test_workspace.h"

namespace corvane {
namespace {

using namespace corvane::testing;

// One poll of a scenario and what its record must say. `id` is the matched
// entity, or the suggested project for a suggestion.
struct Step {
  int64_t at;
  const char* title;
  const char* host;
  const char* app;
  const char* source;
  std::optional<std::string> id;
  bool deliberating = false;
};

constexpr const char* kBook = "Warehouse sync";              // books t4
constexpr const char* kOther = "Invoice template redesign";  // books t1
constexpr const char* kNothing = "Untitled";

void run_steps(EngineRun& run, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message()
                 << "at " << s.at << " s: " << s.title << " / " << s.host << " / " << s.app);
    run.at(s.at);
    const MatchFields m = run.poll(s.title, s.host, s.app);
    EXPECT_EQ(m.match_source, s.source);
    const std::optional<std::string> id =
        m.match_source == "suggest" ? m.suggested_project_id : m.matched_entity_id;
    EXPECT_EQ(id, s.id);
    EXPECT_EQ(m.attribution_deliberating, s.deliberating);
  }
}

TEST(AttributeForeground, Scenarios) {
  const TestWorkspace w;
  const std::vector<AttributionSignal> learned = {signal("app", "notes", "t5", 2)};
  struct Scenario {
    const char* name;
    std::vector<Step> steps;
  };
  const Scenario scenarios[] = {
      {"a booking is shown once it held for 60 s, then latches",
       {{0, kBook, "", "gedit", "none", {}, true},
        {5, kBook, "", "gedit", "none", {}, true},
        {10, kBook, "", "gedit", "none", {}, true},
        {35, kBook, "", "gedit", "none", {}, true},
        {59, kBook, "", "gedit", "none", {}, true},
        {60, kBook, "", "gedit", "match", "t4"},
        {65, kBook, "", "gedit", "match", "t4"}}},
      {"a latch on a declared site carries to other programs and to its own site only",
       {{0, kOther, "zq.io", "firefox", "none", {}, true},
        {30, kOther, "zq.io", "firefox", "none", {}, true},
        {60, kOther, "zq.io", "firefox", "match", "t1"},
        {65, "Inbox", "", "thunderbird", "latch", "t1"},
        // The declared host claims the page; with a latch standing, the latch carries.
        {70, "Overview", "app.zq.io", "firefox", "latch", "t1"},
        {75, "Weather", "news.example.org", "firefox", "none", {}},
        {80, "Weather", "", "firefox", "none", {}}}},
      {"a latch moves to another task after 120 s",
       {{0, kBook, "", "gedit", "none", {}, true},
        {30, kBook, "", "gedit", "none", {}, true},
        {60, kBook, "", "gedit", "match", "t4"},
        {65, kOther, "", "gedit", "latch", "t4"},
        {95, kOther, "", "gedit", "latch", "t4"},
        {125, kOther, "", "gedit", "latch", "t4"},
        {155, kOther, "", "gedit", "latch", "t4"},
        {184, kOther, "", "gedit", "latch", "t4"},
        {185, kOther, "", "gedit", "match", "t1"},
        {190, kBook, "", "gedit", "latch", "t1"}}},
      {"a pause of more than 30 s restarts the deliberation",
       {{0, kBook, "", "gedit", "none", {}, true},
        {25, kBook, "", "gedit", "none", {}, true},
        {50, kBook, "", "gedit", "none", {}, true},
        {100, kBook, "", "gedit", "none", {}, true},
        {130, kBook, "", "gedit", "none", {}, true},
        {159, kBook, "", "gedit", "none", {}, true},
        {160, kBook, "", "gedit", "match", "t4"}}},
      {"a learned program suggests its project after 10 s; one quiet poll keeps it, two drop it",
       {{0, kNothing, "", "notes", "none", {}, true},
        {5, kNothing, "", "notes", "none", {}, true},
        {10, kNothing, "", "notes", "suggest", "p3"},
        {15, kNothing, "", "gedit", "none", {}},
        {20, kNothing, "", "notes", "suggest", "p3"},
        {25, kNothing, "", "gedit", "none", {}},
        {30, kNothing, "", "gedit", "none", {}},
        {35, kNothing, "", "notes", "none", {}, true}}},
  };
  for (const Scenario& sc : scenarios) {
    SCOPED_TRACE(sc.name);
    EngineRun run(w);
    run.engine.confirmed_signals = learned;
    run_steps(run, sc.steps);
  }
}

TEST(AttributeForeground, TheSuggestionItShows) {
  EngineRun run;
  run.engine.confirmed_signals = {signal("app", "notes", "t5", 2)};
  MatchFields m;
  for (int64_t t : {0, 5, 10}) {
    run.at(t);
    m = run.poll(kNothing, "", "notes");
  }
  EXPECT_EQ(m.match_level, "none");
  EXPECT_EQ(m.suggested_project_label, "Cascade");
  EXPECT_THAT(m.suggest_candidate_ids, ::testing::ElementsAre("t5", "t6"));
  EXPECT_EQ(m.match_confidence, 0.3f);
  EXPECT_EQ(m.match_reason,
            "no confident title match; notes is associated with this project (declared or "
            "confirmed by you)");
}

TEST(AttributeForeground, TheHostOfALatchDriftsAfter30s) {
  EngineRun run;
  for (int64_t t = 0; t <= 60; t += 5) {
    run.at(t);
    run.poll(kBook, "wiki.alpha.org", "firefox");
  }
  ASSERT_TRUE(run.engine.latch);
  EXPECT_EQ(run.engine.latch->host, "wiki.alpha.org");
  struct Case {
    int64_t at;
    const char* host;
    const char* latch_host;
  };
  const Case cases[] = {
      {65, "docs.alpha.org", "wiki.alpha.org"},  // same site: nothing drifts
      {70, "beta.net", "wiki.alpha.org"},        // another site starts a drift
      {95, "beta.net", "wiki.alpha.org"},
      {100, "www.beta.net", "www.beta.net"},  // 30 s on that site: adopted
      {105, "", "www.beta.net"},              // a program keeps the site
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    run.at(c.at);
    run.poll(kBook, c.host, c.host[0] ? "firefox" : "gedit");
    EXPECT_EQ(run.engine.latch->host, c.latch_host);
  }
}

TEST(AttributeForeground, APinnedTaskWinsUntilAChallengerKeepsComingBack) {
  EngineRun run;
  run.pin("t1");
  const auto challenge_at = [&](int64_t t) {
    run.at(t);
    const MatchFields m = run.poll(kBook, "", "gedit");
    EXPECT_EQ(m.match_source, "pin");
    EXPECT_EQ(m.matched_entity_id, "t1");
    return m.pin_challenge_id;
  };
  // Booked on every poll: ten bookings come quickly, the 180 s decide.
  for (int64_t t = 0; t < 180; t += 5) ASSERT_FALSE(challenge_at(t)) << t;
  EXPECT_EQ(challenge_at(180), "t4");
  EXPECT_EQ(attribute_in_app_surface(run.engine, "productive", false, run.now).pin_challenge_label,
            "Warehouse sync");
  // In manual mode the pin is still reported, without the challenge.
  EXPECT_FALSE(attribute_in_app_surface(run.engine, "productive", true, run.now).pin_challenge_id);

  // The user pins the same task again: the challenger is held off for 30 minutes.
  run.at(185);
  run.pin("t1");
  for (int64_t t = 185; t < 185 + 1800; t += 5) ASSERT_FALSE(challenge_at(t)) << t;
  for (int64_t t = 1985; t < 1985 + 180; t += 5) ASSERT_FALSE(challenge_at(t)) << t;
  EXPECT_EQ(challenge_at(1985 + 180), "t4");

  // Pinning another task forgets the hold-off.
  run.at(2200);
  run.pin("t1");
  ASSERT_TRUE(run.engine.challenge_hold_off);
  run.pin("t2");
  EXPECT_FALSE(run.engine.challenge_hold_off);
}

TEST(AttributeForeground, AChallengerIsDroppedByAnythingButItsBooking) {
  EngineRun run;
  run.pin("t1");
  for (int64_t t = 0; t <= 50; t += 5) {
    run.at(t);
    run.poll(kBook, "", "gedit");
  }
  ASSERT_TRUE(run.engine.pin_challenge);
  EXPECT_EQ(run.engine.pin_challenge->count, 11u);
  run.at(55);
  run.poll(kNothing, "", "gedit");
  EXPECT_FALSE(run.engine.pin_challenge);
  run.at(60);
  run.poll(kOther, "", "gedit");  // the pinned task itself
  EXPECT_FALSE(run.engine.pin_challenge);
}

TEST(AttributeForeground, APinOfAnotherDayIsDropped) {
  EngineRun run;
  run.pin("t1");
  run.poll(kBook, "", "gedit");
  EXPECT_TRUE(run.engine.pinned_task);
  run.today += std::chrono::days(1);
  run.at(5);
  const MatchFields m = run.poll(kBook, "", "gedit");
  EXPECT_FALSE(run.engine.pinned_task);
  EXPECT_EQ(m.match_source, "none");
}

TEST(AttributeForeground, TheSemanticVetoSilencesAProjectThePageDoesNotResemble) {
  for (const float similarity : {0.1f, 0.5f}) {
    SCOPED_TRACE(similarity);
    EngineRun run(TestWorkspace{}, FakeSemantics{similarity, {}}, true);
    ASSERT_TRUE(run.engine.calibration.semantic_index);
    MatchFields m;
    for (int64_t t : {0, 5, 10}) {
      run.at(t);
      m = run.poll("template checkout", "", "gedit");
    }
    EXPECT_EQ(m.match_source, similarity < 0.27f ? "none" : "suggest");
    EXPECT_EQ(run.engine.last_evidence.anchor_site,
              similarity < 0.27f ? "post_veto" : "beats_group");
  }
}

TEST(AttributeForeground, ANominationIsShownOncePerHourAndPlace) {
  EngineRun run(TestWorkspace{}, FakeSemantics{{}, {{"p2", 0.5f}, {"p1", 0.1f}}}, true);
  run_steps(run, {{0, "Quarterly planning", "wiki.example.org", "firefox", "none", {}, true},
                  {5, "Quarterly planning", "wiki.example.org", "firefox", "none", {}, true},
                  {10, "Quarterly planning", "wiki.example.org", "firefox", "suggest", "p2"},
                  // Still on screen: the same run goes on.
                  {15, "Quarterly planning", "docs.example.org", "firefox", "suggest", "p2"},
                  // Another place starts a run of its own.
                  {20, "Quarterly planning", "other.net", "firefox", "none", {}, true},
                  {25, "Quarterly planning", "wiki.example.org", "firefox", "none", {}, true},
                  {30, "Quarterly planning", "wiki.example.org", "firefox", "none", {}, true},
                  {35, "Quarterly planning", "wiki.example.org", "firefox", "none", {}},
                  {3610, "Quarterly planning", "wiki.example.org", "firefox", "none", {}, true},
                  {3614, "Quarterly planning", "wiki.example.org", "firefox", "none", {}, true},
                  {3620, "Quarterly planning", "wiki.example.org", "firefox", "suggest", "p2"}});
  // A browser page without an address has no place to remember the
  // nomination by, so it is not shown.
  EngineRun blank(TestWorkspace{}, FakeSemantics{{}, {{"p2", 0.5f}, {"p1", 0.1f}}}, true);
  run_steps(blank, {{0, "Quarterly planning", "", "firefox", "none", {}},
                    {5, "Quarterly planning", "", "firefox", "none", {}},
                    {10, "Quarterly planning", "", "firefox", "none", {}}});
}

TEST(AttributeForeground, PendingSignalsWhileNothingIsPinnedOrLatched) {
  EngineRun run;
  run.poll(kNothing, " Wiki.Example.org ", "Firefox");
  run.at(5);
  run.poll(kNothing, "localhost", "code");
  run.at(10);
  run.poll(kNothing, "", "code");
  using P = PendingAttributionSignal;
  EXPECT_THAT(run.engine.pending_signals,
              ::testing::ElementsAre(P{"domain", "wiki.example.org", 5}, P{"app", "code", 10}));
  // The dashboard is no place of its own.
  run.at(15);
  run.poll(kNothing, "", "corvane", true);
  EXPECT_EQ(run.engine.pending_signals.size(), 2u);
  run.pin("t1");
  run.at(20);
  run.poll(kNothing, "", "code");
  EXPECT_TRUE(run.engine.pending_signals.empty());
}

TEST(AttributeForeground, NothingChangesWhileAttributionIsOff) {
  EngineRun run;
  enable_attribution(run.engine, false);
  for (int64_t t = 0; t <= 60; t += 5) {
    run.at(t);
    EXPECT_EQ(run.poll(kBook, "", "gedit"), MatchFields{});
  }
  EXPECT_FALSE(run.engine.latch_clock);
  EXPECT_TRUE(run.engine.pending_signals.empty());
  EXPECT_EQ(run.engine.last_evidence, DecisionEvidence{});
}

TEST(AttributeForeground, TheDashboardShowsTheLatchAndDecidesNothing) {
  EngineRun run;
  for (int64_t t = 0; t <= 60; t += 5) {
    run.at(t);
    run.poll(kBook, "", "gedit");
  }
  const DecisionEvidence before = run.engine.last_evidence;
  run.at(65);
  const MatchFields m = run.poll(kOther, "", "corvane", true);
  EXPECT_EQ(m.match_source, "latch");
  EXPECT_EQ(m.matched_entity_id, "t4");
  EXPECT_EQ(run.engine.last_evidence, before);
  EXPECT_FALSE(run.engine.switch_clock);
}

}  // namespace
}  // namespace corvane
