// Test support for the monitor's tests: the monitor on the fake platform in
// virtual time, with an untrained learned model (nothing on disk), the log
// lines collected and the emitted events at hand. One fixture per test, on
// the test's thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activity_monitor/monitor_commands.h"
#include "activity_monitor/monitor_platform.h"
#include "activity_monitor/monitor_state.h"
#include "activity_monitor/url_capture_state.h"
#include "common/log.h"
#include "platform/fake/fake_platform.h"
#include "session_window/session_state.h"

namespace corvane {

inline std::shared_ptr<MlModel> untrained_model() {
  return std::make_shared<MlModel>(std::nullopt, std::nullopt, ModelWeights{},
                                   std::vector<Sample>{});
}

class MonitorTest : public ::testing::Test {
 protected:
  static constexpr int64_t kPollMs = 5000;

  MonitorTest() {
    previous_sink_ = set_log_sink([this](std::string_view line) { logs.emplace_back(line); });
  }
  ~MonitorTest() override { set_log_sink(std::move(previous_sink_)); }

  // Starts monitoring; its first poll runs at once.
  void start() {
    start_activity_monitor(platform_services, state);
    platform.scheduler.run_until_idle();
  }
  // A state as the setup hook builds it, in place of the current one, whose
  // loop is stopped so that it ends at its next poll.
  void fresh_state() {
    stop_activity_monitor(platform_services, state);
    state = make_monitor_handle(build_monitor_state_with_model(untrained_model()));
  }
  // Lets one poll interval pass (the next poll runs at its end).
  void next_poll() { platform.scheduler.advance(kPollMs); }

  void show(const std::string& title, const std::string& exe_path, uint64_t handle = 7) {
    platform.foreground.set_foreground_window(ForegroundWindowInfo{title, exe_path, 4242, handle});
  }
  void show_nothing() { platform.foreground.set_foreground_window(std::nullopt); }

  std::vector<nlohmann::json> events() const {
    std::vector<nlohmann::json> out;
    for (const EmittedEvent& e : platform.shell.emitted()) {
      EXPECT_EQ(e.name, "activity-classified");
      out.push_back(nlohmann::json::parse(e.payload_json));
    }
    return out;
  }
  nlohmann::json last_event() const {
    const auto all = events();
    return all.empty() ? nlohmann::json() : all.back();
  }
  // The log lines since the previous call.
  std::vector<std::string> take_logs() { return std::exchange(logs, {}); }

  template <typename Fn>
  decltype(auto) with_state(Fn&& fn) {
    return state->write(std::forward<Fn>(fn));
  }

  FakePlatform platform;
  UrlCaptureState url_capture;
  SessionState session;
  SessionRecorder session_log;
  MonitorPlatform platform_services{
      platform.clock,   platform.scheduler, platform.shell, platform.idle, platform.foreground,
      platform.desktop, url_capture,        session,        session_log};
  MonitorHandle state = make_monitor_handle(build_monitor_state_with_model(untrained_model()));
  std::vector<std::string> logs;

 private:
  LogSink previous_sink_;
};

}  // namespace corvane
