#include "session_window/session_notice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/log.h"
#include "platform/fake/fake_shell.h"
#include "session_window/session_state.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SessionNoticeHandling : public ::testing::Test {
 protected:
  SessionNoticeHandling() {
    previous_ = set_log_sink([this](std::string_view line) { logs.emplace_back(line); });
  }
  ~SessionNoticeHandling() override { set_log_sink(std::move(previous_)); }

  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const EmittedEvent& e : shell.emitted()) out.push_back(e.name + " " + e.payload_json);
    return out;
  }

  FakeShell shell;
  SessionState session;
  int pin_requests = 0;
  SessionNoticeTargets app{shell, [this] { ++pin_requests; }};
  std::vector<std::string> logs;

 private:
  LogSink previous_;
};

TEST_F(SessionNoticeHandling, LockAndUnlockSetTheFlagLogEmitAndPinInOrder) {
  struct Step {
    SessionNotice notice;
    bool locked_after;
    const char* line;   // null: none
    const char* event;  // null: none
    int pins_after;
  };
  const Step steps[] = {
      {SessionNotice::kLock, true, "[SESSION] Workstation locked", "session-locked null", 0},
      // A second lock notice in a row is told again.
      {SessionNotice::kLock, true, "[SESSION] Workstation locked", "session-locked null", 0},
      {SessionNotice::kOther, true, nullptr, nullptr, 0},
      {SessionNotice::kUnlock, false, "[SESSION] Workstation unlocked", "session-unlocked null", 1},
      {SessionNotice::kOther, false, nullptr, nullptr, 1},
  };
  for (const Step& s : steps) {
    logs.clear();
    const std::size_t events_before = shell.emitted().size();
    on_session_notice(s.notice, session, &app);
    EXPECT_EQ(session.locked(), s.locked_after);
    if (s.line) {
      EXPECT_THAT(logs, ElementsAre(s.line));
    } else {
      EXPECT_THAT(logs, IsEmpty());
    }
    const std::vector<std::string> all = events();
    ASSERT_EQ(all.size(), events_before + (s.event ? 1 : 0));
    if (s.event) {
      EXPECT_EQ(all.back(), s.event);
    }
    EXPECT_EQ(pin_requests, s.pins_after);
  }
}

TEST_F(SessionNoticeHandling, BeforeTheApplicationExistsOnlyTheFlagChanges) {
  on_session_notice(SessionNotice::kLock, session, nullptr);
  EXPECT_TRUE(session.locked());
  on_session_notice(SessionNotice::kUnlock, session, nullptr);
  EXPECT_FALSE(session.locked());
  EXPECT_THAT(logs, IsEmpty());
  EXPECT_THAT(events(), IsEmpty());
  EXPECT_EQ(pin_requests, 0);
}

}  // namespace
}  // namespace corvane
