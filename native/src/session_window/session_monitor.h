// The session-notification thread: it opens the platform's source of lock
// and unlock notices and hands each notice to `deliver` until the source
// ends. A failed opening writes its line ("[SESSION] <call> failed: ...")
// and ends the thread; the program then runs on without lock notices. Runs
// on a thread of its own, the only user of `source`.
#pragma once

#include "platform/session_notices.h"

namespace corvane {

void session_monitor_thread(SessionNotices& source, const SessionNotices::Deliver& deliver);

}  // namespace corvane
