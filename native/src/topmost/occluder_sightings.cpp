#include "topmost/occluder_sightings.h"

namespace corvane {


SightingVerdict OccluderSightings::sight(const OccluderKey& key, int64_t now_ms) {
  std::lock_guard<std::mutex> guard(mu_);
  prune_stale_entries(now_ms);
  auto [it, added] = entries_.try_emplace(key, OccluderSighting{now_ms, std::nullopt, 0});
  OccluderSighting& s = it->second;
  if (s.conceded_until_ms) {
    if (now_ms < *s.conceded_until_ms) return SightingVerdict::kConcessionHolds;
    s.conceded_until_ms.reset();
    s.count = 0;
    s.window_start_ms = now_ms;
  }
  if (now_ms - s.window_start_ms < kSightingWindowMs) {
    ++s.count;
    if (s.count > kSightingsBeforeConceding) {
      s.conceded_until_ms = now_ms + kConcessionMs;
      return SightingVerdict::kConcede;
    }
    return SightingVerdict::kRepin;
  }
  s.window_start_ms = now_ms;
  s.count = 1;
  return SightingVerdict::kRepin;
}

void OccluderSightings::prune_stale_entries(int64_t now_ms) {
  std::erase_if(entries_, [now_ms](const auto& entry) {
    const OccluderSighting& s = entry.second;
    const bool conceding = s.conceded_until_ms && *s.conceded_until_ms > now_ms;
    return !conceding && now_ms - s.window_start_ms >= kSightingWindowMs;
  });
}

std::size_t OccluderSightings::size() const {
  std::lock_guard<std::mutex> guard(mu_);
  return entries_.size();
}

void OccluderSightings::clear() {
  std::lock_guard<std::mutex> guard(mu_);
  entries_.clear();
}

}  // namespace corvane
