// What the engine remembers about places: the pending hints that the front
// end offers the user to confirm, and when a suggestion was last shown for a
// place. Both are small bounded lists scanned linearly.
#include <algorithm>
#include <limits>

#include "attribution/attribution_engine.h"
#include "attribution/engine_steps.h"
#include "text/lower.h"
#include "text/trim.h"

namespace corvane {

void note_pending_signal(AttributionEngine& engine, std::string_view kind, std::string_view value) {
  const std::string normal = text::to_lower(text::trim(value));
  if (normal.empty()) return;
  auto& signals = engine.pending_signals;
  auto it = std::find_if(signals.begin(), signals.end(), [&](const PendingAttributionSignal& s) {
    return s.signal_type == kind && s.signal_value == normal;
  });
  if (it == signals.end()) {
    if (signals.size() >= MAX_PENDING_SIGNALS) {
      signals.erase(
          std::min_element(signals.begin(), signals.end(),
                           [](const auto& a, const auto& b) { return a.weight < b.weight; }));
    }
    signals.push_back(PendingAttributionSignal{std::string(kind), normal, 0});
    it = signals.end() - 1;
  }
  const uint64_t room = std::numeric_limits<uint64_t>::max() - it->weight;
  it->weight += std::min(room, PENDING_SIGNAL_STEP);
}

std::optional<PendingAttributionSignal> strongest_attribution_signal(
    const AttributionEngine& engine) {
  const auto& signals = engine.pending_signals;
  const auto best =
      std::max_element(signals.begin(), signals.end(),
                       [](const auto& a, const auto& b) { return a.weight < b.weight; });
  if (best == signals.end()) return std::nullopt;
  return *best;
}

void stamp_suggested_place(AttributionEngine& engine, const std::string& place, MonotonicMs now) {
  auto& places = engine.suggested_places;
  auto it = std::find_if(places.begin(), places.end(),
                         [&](const SuggestedPlace& p) { return p.place == place; });
  if (it != places.end()) {
    it->at = now;
    return;
  }
  if (places.size() >= MAX_SUGGESTED_PLACES) {
    std::erase_if(places, [&](const SuggestedPlace& p) {
      return elapsed_secs(p.at, now) >= SUGGESTED_PLACE_MEMORY_SECS;
    });
    while (places.size() >= MAX_SUGGESTED_PLACES) {
      places.erase(std::min_element(places.begin(), places.end(),
                                    [](const auto& a, const auto& b) { return a.at < b.at; }));
    }
  }
  places.push_back(SuggestedPlace{place, now});
}

namespace {

const SuggestedPlace* find_place(const AttributionEngine& engine, const std::string& place) {
  for (const SuggestedPlace& p : engine.suggested_places) {
    if (p.place == place) return &p;
  }
  return nullptr;
}

}  // namespace

bool recently_suggested(const AttributionEngine& engine, const std::string& place,
                        MonotonicMs now) {
  const SuggestedPlace* p = find_place(engine, place);
  return p && elapsed_secs(p->at, now) < SUGGESTED_PLACE_MEMORY_SECS;
}

bool in_suggestion_run(const AttributionEngine& engine, const std::string& key,
                       const std::string& place, MonotonicMs now) {
  const auto& clock = engine.suggestion_clock;
  if (!clock || clock->key != key || clock->count < SUGGESTION_POLLS ||
      elapsed_secs(clock->since, now) < SUGGESTION_SECS) {
    return false;
  }
  const SuggestedPlace* p = find_place(engine, place);
  return p && p->at >= clock->since;
}

}  // namespace corvane
