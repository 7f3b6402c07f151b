// How often a window has been found covering the timer bar. An occluder,
// known by its native handle and process id, is pushed back under the bar on
// its first three sightings within 120 s; at the fourth the watch gives way
// to it for 300 s, and afterwards it is counted afresh. Entries idle for
// 120 s outside a concession are dropped at each sighting. Safe from any
// thread: one mutex, held for the prune and the update of one entry.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace corvane {

inline constexpr int64_t kSightingWindowMs = 120'000;
inline constexpr int64_t kConcessionMs = 300'000;
inline constexpr uint32_t kSightingsBeforeConceding = 3;

struct OccluderKey {
  uint64_t handle = 0;
  uint32_t pid = 0;

  auto operator<=>(const OccluderKey&) const = default;
};

struct OccluderSighting {
  int64_t window_start_ms = 0;               // monotonic
  std::optional<int64_t> conceded_until_ms;  // monotonic
  uint32_t count = 0;
};

enum class SightingVerdict {
  kRepin,            // push the occluder back under the bar
  kConcede,          // the fourth sighting: give way from now on
  kConcessionHolds,  // given way earlier and still giving way
};

class OccluderSightings {
 public:
  SightingVerdict sight(const OccluderKey& key, int64_t now_ms);

  std::size_t size() const;
  void clear();

 private:
  void prune_stale_entries(int64_t now_ms);

  mutable std::mutex mu_;
  std::map<OccluderKey, OccluderSighting> entries_;
};

}  // namespace corvane
