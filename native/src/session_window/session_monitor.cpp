#include "session_window/session_monitor.h"

#include "common/log.h"

namespace corvane {

void session_monitor_thread(SessionNotices& source, const SessionNotices::Deliver& deliver) {
  if (Status opened = source.open(); !opened) {
    log_line("[SESSION] " + opened.error());
    return;
  }
  log_line("[SESSION] Session monitor started");
  source.listen(deliver);
}

}  // namespace corvane
