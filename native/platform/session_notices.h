// SessionNotices: the desktop session's lock and unlock notices, as a source
// that a thread of its own opens once and then listens on. open() and
// listen() run on that one thread; listen() calls `deliver` on it for each
// notice, in the order the session sent them, and returns only when the
// source ends or is stopped. Apart from stop(), an implementation is not
// shared between threads.
#pragma once

#include <functional>

#include "common/result.h"

namespace corvane {

enum class SessionNotice {
  kLock,
  kUnlock,
  kOther,  // any other session change (logon, remote connect, ...)
};

class SessionNotices {
 public:
  using Deliver = std::function<void(SessionNotice)>;

  virtual ~SessionNotices() = default;

  // Subscribes to the notices. The error names the failed call and gives
  // the system's error text ("g_bus_get_sync failed: ...").
  virtual Status open() = 0;

  // Delivers the notices until the source ends or is stopped, then
  // unsubscribes (failures there are ignored).
  virtual void listen(const Deliver& deliver) = 0;

  // Ends listen(), or makes it return at once when it has not begun; safe
  // from any thread.
  virtual void stop() = 0;
};

}  // namespace corvane
