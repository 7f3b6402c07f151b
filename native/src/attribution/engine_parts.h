// The parts of the attribution engine that keep a stream of single decisions
// steady: the latch (the task recent bookings settled on), the deliberation
// clocks that a booking, a move of the latch or a suggestion must outlast
// before it is shown, and the drift of a latched task to another web site.
// Instants are milliseconds of the monotonic clock; every duration rule
// compares whole elapsed seconds. Plain values, guarded by whoever holds the
// engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

using MonotonicMs = int64_t;

// Whole seconds from `from` to `to`, the fraction dropped; 0 when `to` is not later.
inline int64_t elapsed_secs(MonotonicMs from, MonotonicMs to) {
  return to > from ? (to - from) / 1000 : 0;
}

struct Latch {
  std::string entity_id;
  std::string entity_label;
  std::string kind;  // "task" or "subtask"
  std::optional<std::string> project_id;
  std::string host;  // the web site the latch belongs to; empty for a program

  bool operator==(const Latch&) const = default;
};

// Deliberation before a standing latch moves to another task.
struct SwitchClock {
  std::string key;  // the task that keeps being booked
  MonotonicMs since = 0;

  bool operator==(const SwitchClock&) const = default;
};

// Deliberation before a booking is latched or a suggestion is shown: how
// long and over how many polls the same key has held.
struct DeliberationClock {
  std::string key;
  MonotonicMs since = 0;
  uint32_t count = 0;

  bool operator==(const DeliberationClock&) const = default;
};

// Another web site the latched task keeps being booked on.
struct HostDrift {
  std::string host;
  MonotonicMs since = 0;

  bool operator==(const HostDrift&) const = default;
};

}  // namespace corvane
