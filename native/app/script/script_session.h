// The requests of one corvane-script run, line by line: the core's commands
// through the dispatcher, and the fake desktop's settings, notices and clocks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "lib/core_services.h"
#include "lib/dispatcher.h"
#include "platform/fake/fake_platform.h"
#include "script_requests.h"

namespace corvane::script {

class ScriptSession {
 public:
  ScriptSession(FakePlatform& platform, CoreServices& services, Dispatcher& dispatcher,
                LineWriter& out)
      : platform_(platform), services_(services), dispatcher_(dispatcher), out_(out) {}

  void handle_line(std::string_view line);

 private:
  Status handle_request(std::string_view line);
  Status invoke(const Json& request);

  // Every setting is read before any is applied, so a bad line changes nothing.
  Status fake(const Json& settings);

  // A lock or unlock notice as the session delivers it, which the lock flag
  // alone (above) is not: it is logged, told to the front end and, on
  // unlock, brings the timer bar back on top.
  Status session_notice(const Json& v);

  Status web_process_failed(const Json& v);
  Status web_page_loaded(const Json& v);

  // Our windows' web views are exactly `labels`; one that stays keeps its
  // handlers. Each reload prints {"reloaded":LABEL}.
  void set_web_views(const std::vector<std::string>& labels);

  Status lock(const Json& v);
  Status advance_ms(const Json& v);
  Status wall_ms(const Json& v);
  Status tz_offset_minutes(const Json& v);
  void set_windows(const std::vector<ScriptWindow>& windows);
  void ok() { out_.write(R"({"ok":true})"); }

  FakePlatform& platform_;
  CoreServices& services_;
  Dispatcher& dispatcher_;
  LineWriter& out_;
};

}  // namespace corvane::script
