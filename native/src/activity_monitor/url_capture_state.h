// The address capture's process-wide cells: the switch that lets the capture
// thread read browser addresses, and the one address it read last (host and
// first path section only, never the whole address) with the window it was
// read for. The monitor commands set the switch; the monitor loop copies the
// address for the foreground window. Safe from any thread: the switch is an
// atomic, the address sits behind its own mutex, held only to copy or store.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// Off at start.
extern std::atomic<bool> URL_CAPTURE_ACTIVE;

struct CapturedAddress {
  std::optional<std::string> host;  // lower-cased
  uint64_t handle = 0;              // the browser window it was read for
  std::optional<std::string> section;

  bool operator==(const CapturedAddress&) const = default;
};

struct CapturedPlace {
  std::optional<std::string> host;
  std::optional<std::string> section;

  bool operator==(const CapturedPlace&) const = default;
};

// Turning capture off also forgets the last address.
void set_url_capture_active(bool on);

// The host and section read for exactly this window, else none and none.
CapturedPlace last_captured_url(uint64_t handle);

// Keeps `address` as the last one read (the capture thread's store).
void store_captured_url(CapturedAddress address);

// Forgets the last address (the foreground window is no browser).
void forget_captured_url();

// Tests only: back to the start-up state (off, nothing read).
void reset_url_capture_state_for_test();

}  // namespace corvane
