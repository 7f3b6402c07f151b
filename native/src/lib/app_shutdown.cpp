#include "lib/app_shutdown.h"

#include <string>
#include <utility>

#include "common/log.h"
#include "lib/core_services.h"

namespace corvane {

AppShutdown::AppShutdown(CoreServices& services, std::function<void()> quit)
    : services_(services), quit_(std::move(quit)) {}

void AppShutdown::request(EndReason reason) {
  if (requested_.exchange(true)) return;
  services_.scheduler.post_ui([this, reason] { begin(reason); });
}

void AppShutdown::begin(EndReason reason) {
  log_line("[shutdown] " + std::string(end_reason_name(reason)) +
           ": asking the timer window for its final flush");
  // Whichever comes first ends the wait; the timer is dropped with the
  // scheduler's work when the answer came first.
  services_.scheduler.post_after(kFinalFlushWaitMs, [this] {
    services_.scheduler.post_ui([this] { finish(false); });
  });
  services_.shell.request_final_flush([this] { finish(true); });
}

void AppShutdown::finish(bool flushed) {
  if (finishing_.exchange(true)) return;
  log_line(flushed ? "[shutdown] final flush done"
                   : "[shutdown] no final flush within " + std::to_string(kFinalFlushWaitMs / 1000) +
                         " s; ending without it");
  stop_workers();
  if (quit_) quit_();
}

void AppShutdown::loop_ended() {
  if (finishing_.exchange(true)) return;
  log_line("[shutdown] the windows are closed: ending without a final flush");
  stop_workers();
}

void AppShutdown::stop_workers() {
  // First no new work, so that a worker that is stopping cannot hand any on
  // (an address read that ends now is dropped, not posted).
  services_.scheduler.close();
  services_.workers.stop_all();
  finished_.store(true);
}

}  // namespace corvane
