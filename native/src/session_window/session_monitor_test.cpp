#include "session_window/session_monitor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/log.h"
#include "platform/fake/fake_session_notices.h"

namespace corvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(SessionMonitorThread, ListensOnlyAfterTheSourceOpened) {
  std::vector<std::string> logs;
  LogSink previous = set_log_sink([&](std::string_view line) { logs.emplace_back(line); });
  std::vector<SessionNotice> delivered;
  auto deliver = [&](SessionNotice n) { delivered.push_back(n); };

  FakeSessionNotices failing({SessionNotice::kLock}, "g_bus_get_sync failed: no bus");
  session_monitor_thread(failing, deliver);
  EXPECT_THAT(logs, ElementsAre("[SESSION] g_bus_get_sync failed: no bus"));
  EXPECT_FALSE(failing.listened());
  EXPECT_THAT(delivered, IsEmpty());

  logs.clear();
  FakeSessionNotices source({SessionNotice::kLock, SessionNotice::kUnlock});
  session_monitor_thread(source, deliver);
  EXPECT_THAT(logs, ElementsAre("[SESSION] Session monitor started"));
  EXPECT_THAT(delivered, ElementsAre(SessionNotice::kLock, SessionNotice::kUnlock));
  set_log_sink(std::move(previous));
}

}  // namespace
}  // namespace corvane
