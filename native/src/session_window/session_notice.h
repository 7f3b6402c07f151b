// What a workstation lock or unlock notice does: it sets the session's lock
// flag first, then, once the application exists, writes its line and tells the
// front end (`session-locked`, `session-unlocked`, no payload); an unlock
// also asks for the timer bar to be pinned on top again. Runs on the session
// thread; emitting and the pin request only hand work to the shell, nothing
// is awaited, and no lock is taken.
#pragma once

#include <functional>

#include "platform/session_notices.h"
#include "platform/shell.h"
#include "session_window/session_state.h"

namespace corvane {

// What a notice reaches once the application exists.
struct SessionNoticeTargets {
  Shell& shell;
  // Pins the timer bar when the front end wants it on top.
  std::function<void()> request_pin_topmost;
};

// `app` is null before the application handle is set: the flag still
// changes, nothing else happens.
void on_session_notice(SessionNotice notice, SessionState& session,
                       const SessionNoticeTargets* app);

}  // namespace corvane
