// UrlCaptureState: what the address capture shares with the monitor: the
// switch that lets the capture read browser addresses, and the one address it
// read last (host and first path section only, never the whole address) with
// the window it was read for. The monitor commands set the switch; the
// monitor loop copies the address for the foreground window. One per
// program, owned by its CoreServices and handed to both by reference. Safe
// from any thread: the switch is an atomic, the address sits behind its own
// mutex, held only to copy or store.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace corvane {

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

class UrlCaptureState {
 public:
  UrlCaptureState() = default;
  UrlCaptureState(const UrlCaptureState&) = delete;
  UrlCaptureState& operator=(const UrlCaptureState&) = delete;

  // Off at start.
  bool active() const { return active_.load(); }

  // Turning capture off also forgets the last address.
  void set_active(bool on);

  // The host and section read for exactly this window, else none and none.
  CapturedPlace last_captured(uint64_t handle) const;

  // Keeps `address` as the last one read (the capture's store).
  void store(CapturedAddress address);

  // Forgets the last address (the foreground window is no browser).
  void forget();

  // True the first time only: the capture's turns are started once.
  bool claim_start() { return !started_.exchange(true); }

 private:
  std::atomic<bool> active_{false};
  std::atomic<bool> started_{false};
  mutable std::mutex mu_;
  std::optional<CapturedAddress> last_;
};

}  // namespace corvane
