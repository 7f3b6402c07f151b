// The browser address capture: once a second, while the capture state's
// switch is on, it reads the address that the focused browser window shows
// and keeps its host and first path segment for that window in the capture
// state (activity_monitor/url_capture_state.h), where the monitor loop picks
// them up. A window is read again when its title changes and at least every
// 15 s; a window of any other program empties the record. A failed read
// stores a record with neither part.
//
// Thread rules: the turns run on the scheduler, one at a time: the next turn
// is posted only once the previous one is over, which for a turn that reads
// is when the reader answers (the platform's reader answers from a thread of
// its own, so a slow read holds neither the UI thread nor a worker). The
// capture state guards itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "activity_monitor/url_capture_state.h"
#include "platform/address_reader.h"
#include "platform/clock.h"
#include "platform/foreground_source.h"
#include "platform/scheduler.h"
#include "url_capture/address_parts.h"

namespace corvane {

inline constexpr int64_t kCaptureTurnMs = 1000;
// A window whose title stays the same is read again once this much has passed.
inline constexpr int64_t kRereadAfterSecs = 15;

class UrlCapture {
 public:
  UrlCapture(UrlCaptureState& state, const ForegroundSource& foreground, AddressReader& reader,
             const Clock& clock);

  // One turn, after the turn's pause; `done` runs once it is over, after
  // the read where it reads (so perhaps on the reader's thread).
  void turn(const std::function<void()>& done);

 private:
  UrlCaptureState& state_;
  const ForegroundSource& foreground_;
  AddressReader& reader_;
  const Clock& clock_;
  std::optional<std::string> title_;  // of the browser window at the last read
  uint64_t handle_ = 0;               // of the last read
  int64_t read_ms_;                   // monotonic instant of the last read
};

// Starts the capture on the scheduler, once per capture state (a second call
// does nothing): a task opens the reader, writes "[URL] URL-capture thread
// started" (or the reader's error, and the capture stays off), and a turn
// follows every second of the scheduler's clock. All four must outlive the
// scheduler's tasks.
void start_url_capture(Scheduler& scheduler, UrlCaptureState& state,
                       const ForegroundSource& foreground, AddressReader& reader,
                       const Clock& clock);

}  // namespace corvane
