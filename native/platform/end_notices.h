// EndNotices: what tells the program that it is to end now: a termination or
// interrupt signal, the system going down, the desktop session ending. Each
// kind of notice is a source of its own (the signals on the UI thread, the
// session's manager on a thread of its own); the program's end is the same
// whichever comes first.
#pragma once

#include <functional>
#include <string_view>

#include "common/result.h"

namespace corvane {

enum class EndReason {
  kTerminate,       // SIGTERM
  kInterrupt,       // SIGINT
  kSystemShutdown,  // the system is about to power off or restart
  kSessionEnd,      // the desktop session is over
};

// "SIGTERM", "SIGINT", "system shutdown", "session end".
constexpr std::string_view end_reason_name(EndReason reason) {
  switch (reason) {
    case EndReason::kTerminate:
      return "SIGTERM";
    case EndReason::kInterrupt:
      return "SIGINT";
    case EndReason::kSystemShutdown:
      return "system shutdown";
    case EndReason::kSessionEnd:
      return "session end";
  }
  return "unknown";
}

class EndNotices {
 public:
  using Notify = std::function<void(EndReason)>;

  virtual ~EndNotices() = default;

  // Starts watching; `notify` runs for each notice, on the thread the source
  // names, perhaps more than once. The error names what could not be
  // watched; nothing is told then.
  virtual Status start(Notify notify) = 0;

  // Stops watching and returns once no `notify` call runs any more. Not from
  // inside `notify`.
  virtual void stop() = 0;
};

}  // namespace corvane
