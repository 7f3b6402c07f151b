#include "attribution/weight_sums.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

float sum_weights_by_id(const std::unordered_map<uint64_t, float>& weights) {
  std::vector<std::pair<uint64_t, float>> entries(weights.begin(), weights.end());
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  float total = -0.0f;
  for (const auto& [id, w] : entries) total += w;
  return total;
}

float sum_weights_by_text(const std::unordered_map<std::string, float>& weights) {
  std::vector<std::pair<std::string_view, float>> entries(weights.begin(), weights.end());
  // std::string_view compares bytes as unsigned char, a proper prefix first.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  float total = -0.0f;
  for (const auto& [key, w] : entries) total += w;
  return total;
}

}  // namespace corvane
