// The browser address capture: once a second, while URL_CAPTURE_ACTIVE is on,
// it reads the address that the focused browser window shows and keeps its
// host and first path segment for that window (LAST_URL, see
// activity_monitor/url_capture_state.h), where the monitor loop picks them
// up. A window is read again when its title changes and at least every 15 s;
// a window of any other program empties LAST_URL. A failed read stores a
// record with neither part.
//
// Thread rules: a UrlCapture and its AddressReader belong to the one thread
// that runs the turns (the capture thread of the desktop program, or the
// scheduler's driving thread in corvane-script); the reads, which may be
// slow, never run on the monitor loop. LAST_URL's lock is held only to store
// or clear the record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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
  UrlCapture(const ForegroundSource& foreground, AddressReader& reader, const Clock& clock);

  // One turn, after the turn's pause.
  void turn();

 private:
  const ForegroundSource& foreground_;
  AddressReader& reader_;
  const Clock& clock_;
  std::optional<std::string> title_;  // of the browser window at the last read
  uint64_t handle_ = 0;               // of the last read
  int64_t read_ms_;                   // monotonic instant of the last read
};

// The host and section of the address the window shows; neither when it
// cannot be read.
AddressParts read_browser_address(AddressReader& reader, uint64_t handle);

// The body of the capture thread: sets the reader up ("[URL] ..." and the
// end of the thread when that fails), then runs a turn every second for as
// long as the process lives.
void url_capture_thread(const ForegroundSource& foreground, AddressReader& reader,
                        const Clock& clock);

// The same turns on the scheduler, every second of its clock (for a
// deterministic run in virtual time), without a thread to announce. The
// reader is set up first.
void start_url_capture_turns(Scheduler& scheduler, const ForegroundSource& foreground,
                             AddressReader& reader, const Clock& clock);

}  // namespace corvane
