// The program's orderly end, whatever asks for it (a termination or interrupt
// signal, the system going down, the desktop session ending): the timer
// window's page is asked for its final flush, so the seconds tracked since
// its last flush reach the service (or, where it cannot be reached, the
// pending hours that the next start replays); after its answer, or 2 s
// without one, the scheduler stops taking work, the workers the setup hook
// started are stopped and joined in the reverse of their start, and the
// shell's loop is told to end, so the program exits normally.
//
// Thread rules: request() is safe from any thread; the rest of the end runs
// on the UI thread (through the scheduler's post_ui), which therefore must
// not be blocked meanwhile. The services must outlive the end.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/end_notices.h"

namespace corvane {

struct CoreServices;

inline constexpr int64_t kFinalFlushWaitMs = 2000;

class AppShutdown {
 public:
  // `quit` ends the shell's loop; it runs once, on the UI thread, last.
  AppShutdown(CoreServices& services, std::function<void()> quit);
  AppShutdown(const AppShutdown&) = delete;
  AppShutdown& operator=(const AppShutdown&) = delete;

  // Begins the end for `reason`; only the first request counts.
  void request(EndReason reason);

  // The shell's loop is over. When it ended on its own (the last window
  // closed, by the user or a page), with no end requested or one still
  // waiting for its flush, the workers are stopped and joined here as the
  // orderly end does, without the flush: the timer window is gone. Their
  // threads must not outlive the services that own them. UI thread.
  void loop_ended();

  bool requested() const { return requested_.load(); }
  // True once the workers are stopped and `quit` has run.
  bool finished() const { return finished_.load(); }

 private:
  void begin(EndReason reason);
  void finish(bool flushed);
  void stop_workers();

  CoreServices& services_;
  const std::function<void()> quit_;
  std::atomic<bool> requested_{false};
  std::atomic<bool> finishing_{false};
  std::atomic<bool> finished_{false};
};

}  // namespace corvane
