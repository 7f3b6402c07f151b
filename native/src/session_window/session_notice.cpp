#include "session_window/session_notice.h"

#include "common/log.h"

namespace corvane {

void on_session_notice(SessionNotice notice, SessionState& session,
                       const SessionNoticeTargets* app) {
  if (notice == SessionNotice::kOther) return;
  const bool locked = notice == SessionNotice::kLock;
  session.set_locked(locked);
  if (app == nullptr) return;
  if (locked) {
    log_line("[SESSION] Workstation locked");
    app->shell.emit("session-locked", "null");
    return;
  }
  log_line("[SESSION] Workstation unlocked");
  app->shell.emit("session-unlocked", "null");
  // Whatever became of the emit: the bar comes back on top if it is wanted there.
  if (app->request_pin_topmost) app->request_pin_topmost();
}

}  // namespace corvane
