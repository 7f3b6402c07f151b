// The small steps that several engine operations share: the checks that
// drop an expired latch or a pin of another day, the pending place hints,
// and the memory of where a suggestion was shown. Internal to the engine;
// the caller holds the engine's lock (the monitor state's write lock).
#pragma once

#include <string>
#include <string_view>

#include "attribution/attribution_engine.h"

namespace corvane {

// A latch not confirmed for this long is dropped.
inline constexpr int64_t LATCH_LIFETIME_SECS = 1800;
// A nominated suggestion is not shown again for the same place within this.
inline constexpr int64_t SUGGESTED_PLACE_MEMORY_SECS = 3600;

// Drops a latch never confirmed or last confirmed 1800 s ago or more, and
// the carried match that stood on it.
void check_latch_lifetime(AttributionEngine& engine, MonotonicMs now);

// Drops a pin (with its challenger and hold-off) set on another day.
void check_pin_day(AttributionEngine& engine, CalendarDate today);

// Adds one poll's worth of seconds to the hint (`kind`, `value`); the value
// is trimmed and lower-cased, and an empty one is ignored.
void note_pending_signal(AttributionEngine& engine, std::string_view kind, std::string_view value);

// Remembers that a suggestion for `place` is shown at `now`.
void stamp_suggested_place(AttributionEngine& engine, const std::string& place, MonotonicMs now);

// A suggestion was shown for `place` less than an hour ago.
bool recently_suggested(const AttributionEngine& engine, const std::string& place, MonotonicMs now);

// The running suggestion clock is on `key`, has been shown for `place`
// since it started, and has held for 2 polls and 10 s.
bool in_suggestion_run(const AttributionEngine& engine, const std::string& key,
                       const std::string& place, MonotonicMs now);

// The deliberation clocks' thresholds, shared by the pipeline that moves
// them and the in-app surface that reports whether they still run.
inline constexpr uint32_t LATCH_POLLS = 3;
inline constexpr int64_t LATCH_SECS = 60;
inline constexpr uint32_t SUGGESTION_POLLS = 2;
inline constexpr int64_t SUGGESTION_SECS = 10;

}  // namespace corvane
