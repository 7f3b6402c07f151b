#include "lib/diagnostics_bodies.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "attribution/seen_places.h"
#include "lib/core_services.h"
#include "platform/fake/fake_platform.h"
#include "session_log/session_recorder.h"
#include "session_log/test_folder.h"

namespace corvane {
namespace {

class DiagnosticsBodies : public ::testing::Test {
 protected:
  void SetUp() override { clear_seen_places(); }
  void TearDown() override { clear_seen_places(); }

  static std::string answer(Result<std::string> reply) {
    return reply ? "ok: " + *reply : "error: " + reply.error();
  }

  FakePlatform platform;
  CoreServices services{platform.clock, platform.scheduler, platform.shell, platform.files};
};

TEST_F(DiagnosticsBodies, RepliesAsTheFrontEndReadsThem) {
  note_seen_place("docs.example.com", "Code.exe", 120);
  EXPECT_EQ(answer(recent_places_body(services, {})),
            R"(ok: [[{"value":"Code.exe","minutes":2}],[{"value":"docs.example.com","minutes":2}]])");

  const CommandArgs check{std::vector<DeclaredInput>{{"p1", "Docs", {"docs.example.com"}, {}, {}}}};
  EXPECT_EQ(answer(check_declarations_body(services, check)),
            R"(ok: [{"project_id":"p1","field":"domains","value":"docs.example.com","status":"ok",)"
            R"("code":"","detail":"","minutes_seen":2}])");

  // Past its bound the check answers what was too much, and does nothing.
  const CommandArgs too_many{std::vector<DeclaredInput>(20001, DeclaredInput{"p", "P", {}, {}, {}})};
  EXPECT_EQ(answer(check_declarations_body(services, too_many)),
            "error: too many projects to check: 20001 (at most 20000 at a time)");

  EXPECT_EQ(answer(session_sizing_report_body(services, {})),
            "ok: \"Diagnostic recording is off, so nothing has been recorded. Turn it on in Settings "
            "> Activity Detection and run the timer to collect a report.\"");
}

TEST_F(DiagnosticsBodies, TheSwitchAnswersNullOrItsError) {
  EXPECT_EQ(answer(set_session_diagnostics_body(services, {true})),
            "error: session log not initialised");
  TestFolder data;
  services.session_log.open(platform.files, data.path(), platform.clock);
  EXPECT_EQ(answer(set_session_diagnostics_body(services, {true})), "ok: null");
  EXPECT_TRUE(services.session_log.enabled());
  EXPECT_EQ(answer(session_sizing_report_body(services, {})),
            "ok: \"no records yet \u2014 the report needs at least one day of polls\"");
  EXPECT_EQ(answer(set_session_diagnostics_body(services, {false})), "ok: null");
  EXPECT_FALSE(services.session_log.enabled());
}

}  // namespace
}  // namespace corvane
