#include "attribution/orderings.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "attribution/date_class.h"
#include "attribution/word_match.h"

namespace corvane {
namespace {

// Stable sort by a float key with NaN keys moved (stably) behind the rest:
// comparisons with NaN would break the strict weak order a sort relies on.
template <typename T, typename Key, typename Before>
void stable_sort_by_float(std::vector<T>& items, Key key, Before before) {
  std::vector<std::pair<float, T>> keyed;
  keyed.reserve(items.size());
  for (auto& item : items) keyed.emplace_back(key(item), std::move(item));
  auto nan_begin = std::stable_partition(keyed.begin(), keyed.end(),
                                         [](const auto& k) { return !std::isnan(k.first); });
  std::stable_sort(keyed.begin(), nan_begin,
                   [&](const auto& a, const auto& b) { return before(a.first, b.first); });
  for (size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].second);
}

float larger_score(const PlaceMatch& m) {
  if (std::isnan(m.score)) return m.raw_score;
  if (std::isnan(m.raw_score)) return m.score;
  return std::max(m.score, m.raw_score);
}

}  // namespace

void seen_place_order(std::vector<SeenPlace>& places) {
  std::stable_sort(places.begin(), places.end(), [](const SeenPlace& a, const SeenPlace& b) {
    if (a.minutes != b.minutes) return a.minutes > b.minutes;
    return a.value < b.value;
  });
}

void signal_confirmation_order(std::vector<const AttributionSignal*>& signals) {
  std::stable_sort(signals.begin(), signals.end(),
                   [](const AttributionSignal* a, const AttributionSignal* b) {
                     return a->confirmations > b->confirmations;
                   });
}

void candidate_task_order(std::vector<const Entity*>& tasks, std::span<const std::string> place_tokens,
                          CalendarDate today) {
  // The keys depend only on the task here, so they are computed once.
  struct Keyed {
    size_t matches;
    bool in_progress;
    int rank;
    const Entity* task;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(tasks.size());
  for (const Entity* task : tasks) {
    keyed.push_back({count_term_matches(*task, place_tokens), task->in_progress,
                     date_class_rank(date_class(today, task->start_date, task->due_date)), task});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.matches != b.matches) return a.matches > b.matches;
    if (a.in_progress != b.in_progress) return a.in_progress;
    return a.rank < b.rank;
  });
  for (size_t i = 0; i < tasks.size(); ++i) tasks[i] = keyed[i].task;
}

void project_group_order(std::vector<MatchGroup>& groups) {
  stable_sort_by_float(
      groups, [](const MatchGroup& g) { return g.weight; }, [](float a, float b) { return a > b; });
}

void group_member_order(std::vector<const PlaceMatch*>& members) {
  stable_sort_by_float(
      members, [](const PlaceMatch* m) { return larger_score(*m); },
      [](float a, float b) { return a > b; });
}

void calibration_sample_order(std::vector<float>& sample) {
  stable_sort_by_float(
      sample, [](float v) { return v; }, [](float a, float b) { return a < b; });
}

}  // namespace corvane
